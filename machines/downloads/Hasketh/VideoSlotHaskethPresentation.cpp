// VideoSlotHasketh: staged loading and release, the sound names, the scatter-stop sounds, the win
// sound and the win stinger.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotHaskethTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;

// The win sound of a win's symbol; null where it has none.
const char* SymbolWinSound(int symbol) {
    // Symbols without a case here, the wild among them, give null; GetWinSoundName filters line
    // wins on that before it builds a path from the name.
    switch (symbol) {
    case T::SymbolDrink:
        return "QWDDrink.ogg";
    case T::SymbolFish:
        return "QWDFish.ogg";
    case T::SymbolFlowers:
        return "QWDFlower.ogg";
    case T::SymbolOoga:
        return "QWDOoga.ogg";
    case T::SymbolScatter:
        return "QWDScatter.ogg";
    default:
        return nullptr;
    }
}

} // namespace

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotHasketh::LoadStep() {
    // The engine loads its own share below 25, this machine's assets load from 25 to 45, and from
    // 50 on only empty steps remain. Each call does one step, so the work is spread over many
    // calls.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        AdvanceEmptyLoadSteps();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        // Without a draw manager the names are still stored by the caller and only the texture
        // load is skipped.
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    const std::string movies = T::MovieFolder;
    auto symbolMovie = [this, &movies](int s) {
        // A null table entry means the symbol has no movie, so its animation slot is left as it
        // is.
        if (!T::SymbolMovies[s]) return;
        animations_[s].LoadVideo(movies + "Symbols/" + T::SymbolMovies[s] + ".bik", T::SymbolMovieTextures[s], true,
                                 SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.jpg");
        load(reelPlate_);
        // This plate's name was set in the constructor and lives outside textureNames_, so
        // UnloadTextures has to release it by name.
        load(freeSpinPlateName_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second bound keeps the chart pages from running into the slot at TexPlayerBox should
        // the page count grow. File numbers start at 1: page 0 loads Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("LineBetOverlayRIGHT.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {T::SymbolDrink, T::SymbolFish, T::SymbolFlowers})
            symbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolIsland, T::SymbolOoga, T::SymbolScatter})
            symbolMovie(s);
        break;
    case 40:
        // The wild is animated from numbered still frames, so it does not go through symbolMovie
        // as the other animated symbols do.
        animations_[T::SymbolWild].LoadFrames(Gfx("Symbols/Wild/Wild."), 0, 2, ".png", 23, 15.0f,
                                              SpriteAnimationPingPong, 500, 500, 0, 1000);
        break;
    case 45:
        // Until this step wildMovie_ is null, and it is null again after DestroyControls; the wild
        // feature tests it before each use.
        wildMovie_ = std::make_unique<VarnixBinkVideo>();
        wildMovie_->Open(movies + "Symbols/WildTiki.bik", "TikiWildBink", true);
        break;
    default:
        break;
    }
    // A value between the cases loads nothing but still moves on. From 45 this gives 50, and the
    // next call takes the empty-step branch at the top.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotHasketh::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < T::ScatterStopSoundCount; ++n) {
        scatterStopSamples_[n] = std::make_unique<VarnixSample>();
        // Files are numbered from 1, so index 0 holds QWDScatterTrig1.ogg; PlayScatterStopSound
        // logs the same 1-based number.
        scatterStopSamples_[n]->OpenStreamString(Sound("QWDScatterTrig" + std::to_string(n + 1) + ".ogg"),
                                                 SoundGroupEffects);
    }
    fullReelWildSample_ = std::make_unique<VarnixSample>();
    fullReelWildSample_->OpenStreamString(Sound("QWDFullReelWild.ogg"), SoundGroupEffects);
    respinSample_ = std::make_unique<VarnixSample>();
    respinSample_->OpenStreamString(Sound("QWDRespin.ogg"), SoundGroupEffects);
}

void VideoSlotHasketh::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The code that plays these samples tests the pointers first, so a spin or feature after the
    // release runs on silently.
    for (auto& sample : scatterStopSamples_)
        sample.reset();
    fullReelWildSample_.reset();
    respinSample_.reset();
}

void VideoSlotHasketh::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // With the movie gone DrawReelOverlay draws nothing, and a wild feature in its playing state
    // ends at its next update instead of waiting for the movie.
    wildMovie_.reset();
}

void VideoSlotHasketh::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(freeSpinPlateName_);
}

// --- sounds -----------------------------------------------------------------------------------------------

void VideoSlotHasketh::PlayScatterStopSound() {
    // The count can run past the last sound, which then repeats. OnSpinStarted clears it only for
    // a base spin, so respins carry on: after two trigger scatters have played sounds 1 and 2, the
    // next scatter plays 3.
    const int index = std::clamp<int32_t>(scatterSoundCount_, 0, T::ScatterStopSoundCount - 1);
    if (scatterStopSamples_[index]) scatterStopSamples_[index]->Play(100);
    scatterStopSoundsPlayed_.Record(index + 1);
    ++scatterSoundCount_;
}

// Only a reel showing a scatter gets past the first tests. In a base spin with scatters on reels 1
// and 3 but none on reel 2, only reel 1 sounds; in respins each such stop does.
void VideoSlotHasketh::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolScatter, false) > 0; };
    if (!shows(reel)) return;
    if (inFreeSpins_) {
        PlayScatterStopSound();
        return;
    }
    // Outside respins a scatter sounds while it can still lead to the respins.
    if (reel == 0 || (shows(0) && shows(1))) PlayScatterStopSound();
}

std::string VideoSlotHasketh::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("QWDIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("QWDLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("QWDReelStop.ogg");
    default:
        // No jackpot stingers on this machine.
        return std::string();
    }
}

std::string VideoSlotHasketh::GetReelSpinLoopName() {
    return Sound("QWDStoryboard.ogg");
}

std::string VideoSlotHasketh::GetFreeSpinMusicName() {
    return Sound("QWDSpinMusic.ogg");
}

std::string VideoSlotHasketh::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolScatter ? Sound("QWDScatter.ogg") : std::string();
}

std::string VideoSlotHasketh::GetWinSoundName() {
    // The empty check must come before symbols[0] is read. Line wins need a symbol with a sound of
    // its own, and the scatter has one, so the lookup on the chosen win below cannot give null,
    // which must not reach a std::string.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        if (win.symbols.empty()) return false;
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        return win.kind == WinKindPayline && symbol != T::SymbolScatter && SymbolWinSound(symbol) != nullptr;
    });
    if (!best || best->amount <= 0) return std::string();
    return Sound(SymbolWinSound(best->symbols[0]));
}

void VideoSlotHasketh::ResetCreditCounter() {
    // The engine's reset runs first so that the values set after it stand. They match the lowest
    // tier in PlayWinStinger.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 400.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("QWDStinger.ogg");
    creditCounter_.loopSoundName = Sound("QWDCounterLoop.ogg");
}

void VideoSlotHasketh::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // The total bet is the divisor below, so a zero bet has to leave here.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The qualified call skips this class's ResetCreditCounter, so respins count with the
        // engine's own counter settings and no win tier is chosen.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // Whole division drops the remainder: with a total bet of 100, a win of 2499 gives 24 and
    // keeps the plain sounds, 2500 gives 25 and the small jackpot set, 9999 gives 99 and stays
    // there, and 10000 gives 100 and the large set.
    const int64_t ratio = pendingWin_ / totalBet;
    const char* end = "QWDStinger.ogg";
    const char* loop = "QWDCounterLoop.ogg";
    double loopMs = 400.0;
    if (ratio > 99) {
        end = "QWDLargeJackStinger.ogg";
        loop = "QWDLargeJackLoop.ogg";
        loopMs = 441.0;
    } else if (ratio >= 25) {
        end = "QWDSmallJackStinger.ogg";
        loop = "QWDSmallJackLoop.ogg";
        loopMs = 424.0;
    }
    // The counter's fields are filled before the samples are reopened and the sound is started, so
    // a new tier's names are in place when the count begins.
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound(end);
    creditCounter_.loopSoundName = Sound(loop);
    creditCounter_.loopLength = loopMs;
    ReopenCounterSamples();
    StartCreditCounterSound();
}
