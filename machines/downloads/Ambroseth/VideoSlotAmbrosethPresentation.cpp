// VideoSlotAmbroseth: the loading stages from 25 (reel art, symbol movies and the reel logo, the bonus
// pictures), the machine's samples and their release, the sound names, the trigger sounds of reels 1
// and 5, the win sound and the counter's sounds.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotAmbrosethTables;

namespace {

constexpr const char* AmbrosethTextureGroup = "General";
constexpr uint32_t AmbrosethMoviePeriodMs = 1000;
// The symbols whose movies each loading stage from 30 to 45 opens (-1 ends a stage).
constexpr int32_t MovieStages[4][3] = {{0, 1, 2}, {3, 4, -1}, {6, 7, 8}, {9, 10, -1}};

// The win sound of a line's or the scatter's symbol; null where it has none.
const char* AmbrosethWinSound(int symbol) {
    // These are bare file names; the caller adds the sound folder.
    switch (symbol) {
    case T::SymbolAcorn:
        return "AmbrosethAcorn.ogg";
    case T::SymbolBuck:
        return "AmbrosethBuck.ogg";
    case T::SymbolFox:
        return "AmbrosethFox.ogg";
    case T::SymbolHawk:
        return "AmbrosethHawk.ogg";
    case T::SymbolSquirrel:
        return "AmbrosethSquirrel.ogg";
    case T::SymbolPheasant:
        return "AmbrosethScatterPheasant.ogg";
    default:
        // Null marks a silent symbol. GetWinSoundName tests for it, so a symbol given a file here
        // also starts to compete for the line win sound.
        return nullptr;
    }
}

} // namespace

// --- loading and release -----------------------------------------------------------------------------------

std::vector<std::string> VideoSlotAmbroseth::OwnTextureNames() {
    // The order of this list is a contract with stage 55 of LoadStep, which hands the names out by
    // a running index: turkeys, then free-spin labels, then hen and tom in turn. A change of order
    // here must be made there too.
    std::vector<std::string> names;
    for (int i = 0; i < T::TurkeyPictureCount; ++i)
        names.push_back(Gfx("FreeGame/Turkey" + std::to_string(i + 1) + "L.png"));
    for (int j = 0; j < T::PlusFreeSpinsPictureCount; ++j)
        names.push_back(Gfx("FreeGame/Plus" + std::to_string(j + 1) + "FreeSpins.png"));
    // Hen 1, tom 1, hen 2, tom 2 and so on, as they are loaded.
    for (int k = 0; k < T::MultipleCount; ++k) {
        names.push_back(Gfx("FreeGame/Hen" + std::to_string(k + 1) + "XBet.png"));
        names.push_back(Gfx("FreeGame/Tom" + std::to_string(k + 1) + "XBet.png"));
    }
    return names;
}

// LoadSounds and the PlayOwn calls spell these file names out themselves, so renaming a sound
// means changing it in each place.
std::vector<std::string> VideoSlotAmbroseth::OwnSoundFiles() {
    std::vector<std::string> files;
    for (int n = 1; n <= 2; ++n)
        files.push_back("AmbrosethBonusTrig" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 2; ++n)
        files.push_back("AmbrosethTurkeyHen" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 3; ++n)
        files.push_back("AmbrosethTurkeyTomGobble" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 4; ++n)
        files.push_back("AmbrosethTurkeyFlyOver" + std::to_string(n) + ".ogg");
    return files;
}

void VideoSlotAmbroseth::LoadStep() {
    // Progress below 25 belongs to the engine's loader; from 25 on each call does one stage here
    // and moves on by 5.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager nothing is loaded, yet the stages still fill in the names. Empty
        // names are skipped.
        if (draw && !name.empty()) draw->LoadTexture(name, AmbrosethTextureGroup);
    };
    const std::string movies = T::MovieFolder;
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.jpg");
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second bound keeps the pay chart pages from running into the TexPlayerBox slot,
        // however many pages are set.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayR.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
    case 35:
    case 40:
    case 45:
        // Progress 30, 35, 40 and 45 map to rows 0 to 3, for example (40 - 30) / 5 = 2, which
        // opens symbols 6, 7 and 8. Symbols 5 and 11 are in no row, and a symbol without a movie
        // texture name is passed over.
        for (int32_t s : MovieStages[(loadProgress_ - 30) / 5]) {
            if (s < 0 || !T::SymbolMovieTextures[s]) continue;
            animations_[s].LoadVideo(movies + "Symbols/" + T::SymbolImages[s] + ".bik", T::SymbolMovieTextures[s],
                                     false, SpriteAnimationLoop, 0, AmbrosethMoviePeriodMs, -1);
        }
        // The last movie stage also opens the reel logo, in animation slot 40, clear of the slots
        // indexed by symbol.
        if (loadProgress_ == 45)
            animations_[40].LoadVideo(movies + "ReelLogo.bik", "AMBROSETH_Logo_Bink", true, SpriteAnimationLoop, 0,
                                      AmbrosethMoviePeriodMs, -1);
        break;
    // This stage only sets names; stage 60 loads them. It has to come first, since the loader
    // ignores names that are still empty.
    case 55: {
        const std::vector<std::string> names = OwnTextureNames();
        size_t i = 0;
        for (std::string& name : turkeyImageNames_)
            name = names[i++];
        for (std::string& name : plusFreeSpinsImageNames_)
            name = names[i++];
        for (int k = 0; k < T::MultipleCount; ++k) {
            // The list alternates hen and tom while the array keeps all hens before all toms. For
            // k = 1 the two-times hen goes to entry 1 and the two-times tom to MultipleCount + 1,
            // the layout PayTurkeyMultiples indexes.
            turkeyMultiplierImageNames_[k] = names[i++];
            turkeyMultiplierImageNames_[T::MultipleCount + k] = names[i++];
        }
        break;
    }
    case 60:
        for (const std::string& name : turkeyImageNames_)
            load(name);
        for (const std::string& name : plusFreeSpinsImageNames_)
            load(name);
        for (int k = 0; k < T::MultipleCount; ++k) {
            load(turkeyMultiplierImageNames_[k]);
            load(turkeyMultiplierImageNames_[T::MultipleCount + k]);
        }
        break;
    // Stages without work of their own, such as 50 and those from 65 on, just advance the
    // progress.
    default:
        break;
    }
    // From 25 it takes 15 calls to reach 100; further calls load nothing and leave it there.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotAmbroseth::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // Names are empty until stage 55 has run, so unloading after a load that stopped early
        // skips them.
        for (const std::string& name : turkeyImageNames_)
            if (!name.empty()) draw->UnloadTexture(name);
        for (const std::string& name : plusFreeSpinsImageNames_)
            if (!name.empty()) draw->UnloadTexture(name);
        for (const std::string& name : turkeyMultiplierImageNames_)
            if (!name.empty()) draw->UnloadTexture(name);
    }
}

void VideoSlotAmbroseth::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file) {
        // Assigning a new sample destroys the one held before, so loading twice does not leave the
        // old samples behind.
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(file), SoundGroupEffects);
    };
    for (int n = 0; n < 2; ++n)
        open(bonusTriggerSamples_[n], "AmbrosethBonusTrig" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 2; ++n)
        open(henSamples_[n], "AmbrosethTurkeyHen" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 3; ++n)
        open(gobbleSamples_[n], "AmbrosethTurkeyTomGobble" + std::to_string(n + 1) + ".ogg");
    for (int n = 0; n < 4; ++n)
        open(flyOverSamples_[n], "AmbrosethTurkeyFlyOver" + std::to_string(n + 1) + ".ogg");
}

void VideoSlotAmbroseth::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The pointers become null here, which PlayOwn checks for before it plays.
    for (auto& sample : bonusTriggerSamples_)
        sample.reset();
    for (auto& sample : henSamples_)
        sample.reset();
    for (auto& sample : gobbleSamples_)
        sample.reset();
    for (auto& sample : flyOverSamples_)
        sample.reset();
}

void VideoSlotAmbroseth::PlayOwn(VarnixSample* sample, const std::string& file) {
    if (sample) sample->Play(100);
    // The log takes the file even when there is no sample to play, so it tells what was asked for,
    // not what was heard.
    ownSoundsPlayed_.Record(file);
}

// --- sounds ----------------------------------------------------------------------------------------------------

// Reel 1 showing a hen, and reel 5 when reel 1 shows a hen and reel 5 a tom (in free spins too).
void VideoSlotAmbroseth::PlayReelStopSound(int reel) {
    if (reel == 0 && CountSymbolOnReel(0, T::SymbolHen, false) > 0)
        PlayOwn(bonusTriggerSamples_[0].get(), "AmbrosethBonusTrig1.ogg");
    else if (reel == 4 && HenOnReelOneAndTomOnReelFive())
        PlayOwn(bonusTriggerSamples_[1].get(), "AmbrosethBonusTrig2.ogg");
}

std::string VideoSlotAmbroseth::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    // The file name is built from the engine's cue for this type; a type without a cue gives an
    // empty name.
    return cue ? Sound(std::string("Ambroseth") + cue + ".ogg") : std::string();
}

std::string VideoSlotAmbroseth::GetReelSpinLoopName() {
    return Sound("AmbrosethStoryboard.ogg");
}

std::string VideoSlotAmbroseth::GetFreeSpinMusicName() {
    return Sound("AmbrosethSpinMusic.ogg");
}

std::string VideoSlotAmbroseth::GetFeatureSymbolSoundName(int symbol) {
    // IsBonusGameSymbol is false for every symbol of this machine, so the second test decides:
    // only the hen and the tom have a sound.
    if (IsBonusGameSymbol(symbol) || !IsFreeSpinSymbol(symbol)) return std::string();
    // Picks one of the three gobbles at random, for the hen as well as the tom: a draw of 7 gives
    // 7 % 3 + 1 = 2. Each call uses up a random number, so two calls may give different names.
    return Sound("AmbrosethTurkeyTomGobble" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg");
}

// The largest line win of Acorn, Buck, Fox, Hawk or Squirrel, or scatter win of the pheasant (the
// first of equal ones); a turkey bet multiple or any other symbol's line has no sound.
std::string VideoSlotAmbroseth::GetWinSoundName() {
    auto sounded = [this](const WinRecord& win) {
        if (win.amount <= 0) return false;
        // The pheasant has a file in the table but is heard only through its scatter win, so it is
        // ruled out for paylines. The records of the turkey multiples and the free spins total are
        // of the reel-list kind and match neither test.
        if (win.kind == WinKindPayline) return win.symbols[0] != T::SymbolPheasant && AmbrosethWinSound(win.symbols[0]);
        return win.kind == WinKindScatterAnywhere && IsScatter(win.symbols[0]);
    };
    const WinRecord* best = LargestSoundedWin(wins_, [&](const WinRecord& win) { return sounded(win); });
    if (!best) return std::string();
    // The file cannot be null here: the filter lets through only symbols that have one, and
    // building a string from null would be undefined.
    return Sound(AmbrosethWinSound(best->symbols[0]));
}

const WinStingerSounds& VideoSlotAmbroseth::GetWinStingerSounds() const {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid and all machines of this class share it.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("AmbrosethLargeJackLoop.ogg");
        s.largeLoopMs = 504.0;
        s.largeEnd = Sound("AmbrosethLargeJackStinger.ogg");
        s.smallLoop = Sound("AmbrosethSmallJackLoop.ogg");
        s.smallLoopMs = 674.0;
        s.smallEnd = Sound("AmbrosethSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("AmbrosethCounterLoop"), 4);
        s.counterEnds = {Sound("AmbrosethStinger.ogg")};
        // The same counter loop length is set in ResetCreditCounter; the two, like the end sound's
        // name, need to change together.
        s.counterLoopMs = 600.0;
        return s;
    }();
    return sounds;
}

void VideoSlotAmbroseth::ResetCreditCounter() {
    // The engine's reset goes first so that the machine's loop length and sounds set below are
    // what remains. The counter starts from the first of the four loops.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 600.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("AmbrosethStinger.ogg");
    creditCounter_.loopSoundName = Sound("AmbrosethCounterLoop1.ogg");
}
