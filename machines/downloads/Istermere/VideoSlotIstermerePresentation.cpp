// VideoSlotIstermere's loading and sounds: the staged loading of the reel art, the engine's cues, the
// landing cues, the win sound and the stinger.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotIstermereTables;

namespace {

constexpr const char* IstermereTextureGroup = "General";
constexpr uint32_t IstermereSymbolMovieMs = 1000;

} // namespace

std::string VideoSlotIstermere::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

std::string VideoSlotIstermere::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

// One call performs one loading stage, chosen by loadProgress_. Below 25 the base class loads,
// from 45 LoadFeatureAssets takes over, and between them each call here adds 5. The cases match
// exact values: a progress of 27 would go 32, 37, 42, 47 and load nothing from this switch.
void VideoSlotIstermere::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 45) {
        LoadFeatureAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, IstermereTextureGroup);
    };
    auto symbolMovie = [this](int s) {
        // A null table entry means the symbol has no movie to load. The symbol number is also the
        // index of its animation slot.
        if (!T::SymbolMovieTextures[s]) return;
        animations_[s].LoadVideo(std::string(T::MovieFolder) + "Symbols/" + T::SymbolImages[s] + ".bik",
                                 T::SymbolMovieTextures[s], false, SpriteAnimationLoop, 0, IstermereSymbolMovieMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.jpg");
        load(reelPlate_);
        load(freeSpinPlateName_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The bound at TexPlayerBox keeps a large payChartPages_ from writing over the slots that
        // follow the pay chart. Files count from 1, so page 0 loads Page1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Page" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol movies are split over this stage and the next one. Symbols 4, 5 and 7 are in
        // neither list, so a movie added for one of them in the table also needs an entry here.
        for (int s : {0, 1, 2, 3})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {6, 8, 9, 10, 11, 12})
            symbolMovie(s);
        break;
    case 40:
        // This 40 is an animation slot and has nothing to do with the case value. It lies above
        // the slots that the symbol movies fill, which end at 12.
        animations_[40].LoadFrames(Gfx("Logo"), 1, 1, ".png", 1, 12.0f, SpriteAnimationLoop, 0, 0, 0, 1000);
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotIstermere::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 8; ++n) {
        // Slots 0 to 2 hold the three bonus cues and slots 3 to 7 the five hourglass cues, so n =
        // 3 opens IMRHourglassTrig1 and n = 7 opens IMRHourglassTrig5. PlayReelStopSound computes
        // its indexes from this layout.
        const std::string name = n < 3 ? "IMRBonusTrig" + std::to_string(n + 1) + ".ogg"
                                       : "Bonus/IMRHourglassTrig" + std::to_string(n - 2) + ".ogg";
        landingSamples_[n] = std::make_unique<VarnixSample>();
        landingSamples_[n]->OpenStreamString(Sound(name), SoundGroupEffects);
    }
    featureSamples_.clear();
    // A sample is added for every file, in list order, because FeatureSample finds a sample by the
    // position of its name. Skipping one file would shift all the later ones.
    for (const std::string& file : FeatureSampleFiles()) {
        auto sample = std::make_unique<VarnixSample>();
        const bool music = file == "Bonus/IMRPickemAmb.ogg" || file == "Bonus/IMRPickemMusic.ogg";
        sample->OpenStreamString(Sound(file), music ? SoundGroupMusic : SoundGroupEffects);
        featureSamples_.push_back(std::move(sample));
    }
}

void VideoSlotIstermere::ReleaseSounds() {
    for (auto& sample : landingSamples_)
        sample.reset();
    featureSamples_.clear();
    VideoSlotMachine::ReleaseSounds();
}

void VideoSlotIstermere::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(freeSpinPlateName_);
    UnloadFeatureTextures();
}

// Outside free spins the cues follow the bonus symbol on reels 0, 2 and 4. In free spins they
// follow the longevity symbol, and only while that potion is active.
void VideoSlotIstermere::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    auto shows = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    if (!inFreeSpins_) {
        int cue = 0;
        if (reel == 0 && shows(0, T::SymbolBonus)) cue = 1;
        if (reel == 2 && shows(0, T::SymbolBonus) && shows(2, T::SymbolBonus)) cue = 2;
        // Each cue needs the earlier bonus reels as well. With the symbol on reels 0 and 4 but not
        // 2, reel 0 plays cue 1 and reel 4 stays silent.
        if (reel == 4 && shows(0, T::SymbolBonus) && shows(2, T::SymbolBonus) && shows(4, T::SymbolBonus)) cue = 3;
        if (cue == 0) return;
        if (landingSamples_[cue - 1]) landingSamples_[cue - 1]->Play(100);
        landingCuesPlayed_.Record("IMRBonusTrig" + std::to_string(cue));
        StartLandingMovies(reel, T::SymbolBonus);
        return;
    }
    if (potion_ != T::PotionLongevity || !shows(reel, T::SymbolLongevity)) return;
    int count = 0;
    // The count runs from reel 0 up to the reel now stopping. One symbol on reel 0 and two on reel
    // 2 make cue 3 at reel 2, taken from slot 5. Counts above 5 stay at cue 5 in slot 7, the last
    // one.
    for (int r = 0; r <= reel; ++r)
        count += CountSymbolOnReel(r, T::SymbolLongevity, false);
    const int cue = std::min(count, 5);
    if (landingSamples_[2 + cue]) landingSamples_[2 + cue]->Play(100);
    landingCuesPlayed_.Record("IMRHourglassTrig" + std::to_string(cue));
    StartLandingMovies(reel, T::SymbolLongevity);
}

void VideoSlotIstermere::StartLandingMovies(int reel, int symbol) {
    for (int row = 1; row <= 3; ++row) {
        // landingMovies_ has six entries for each reel, indexed by row, so reel 2 row 1 is entry
        // 13.
        VarnixBinkVideo* movie = landingMovies_[reel * 6 + row].get();
        if (!movie || !IsSymbolAt(reel, row, symbol)) continue;
        movie->ShowFrame(0);
        movie->Play(false);
    }
}

std::string VideoSlotIstermere::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("IMRIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("IMRLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("IMRReelStop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotIstermere::GetReelSpinLoopName() {
    return Sound("IMRStoryboard.ogg");
}

std::string VideoSlotIstermere::GetFreeSpinMusicName() {
    return Sound("IMRSpinMusic.ogg");
}

std::string VideoSlotIstermere::GetWildWinSoundName() {
    return Sound("IMRWild.ogg");
}

std::string VideoSlotIstermere::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("IMRBonus.ogg");
    if (IsInGameBonusSymbol(symbol)) return Sound("IMRScatter.ogg");
    return std::string();
}

// The win must pass the filter to have a sound, and free spins give no name at all. This getter
// also changes state, as it can clear wildWin_ below.
std::string VideoSlotIstermere::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        return symbol == T::SymbolWild || symbol == 0 || symbol == 2 || symbol == 3 || (symbol >= 8 && symbol <= 11);
    });
    if (!best || best->amount <= 0) return std::string();
    if (best->symbols[0] == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[best->symbols[0]]);
}

void VideoSlotIstermere::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // GetWinStingerSounds gives the same 375 for its counter loops, which include this same file,
    // so the two values belong together.
    creditCounter_.loopLength = 375.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("IMRStinger.ogg");
    creditCounter_.loopSoundName = Sound("IMRCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotIstermere::GetWinStingerSounds() const {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Later changes to the names would not be picked up.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds w;
        w.largeLoop = Sound("IMRLargeJackLoop.ogg");
        w.largeLoopMs = 413.0;
        w.largeEnd = Sound("IMRLargeJackStinger.ogg");
        w.smallLoop = Sound("IMRSmallJackLoop.ogg");
        w.smallLoopMs = 413.0;
        w.smallEnd = Sound("IMRSmallJackStinger.ogg");
        for (int n = 1; n <= 3; ++n)
            w.counterLoops.push_back(Sound("IMRCounterLoop" + std::to_string(n) + ".ogg"));
        w.counterEnds = {Sound("IMRStinger.ogg")};
        w.counterLoopMs = 375.0;
        return w;
    }();
    return sounds;
}
