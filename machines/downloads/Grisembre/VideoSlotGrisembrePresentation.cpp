// VideoSlotGrisembre: staged loading and release, the sound names and the machine's samples, the win
// sound and stinger, and the drawing of the reel screen's overlays and the two feature screens.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace T = VideoSlotGrisembreTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotGrisembre::SoundFolder) + name;
}

std::string Movie(const std::string& name) {
    return std::string(VideoSlotGrisembre::MovieFolder) + name;
}

std::string Image(const std::string& name) {
    return std::string(VideoSlotGrisembre::ImageFolder) + name;
}

// An empty name and a missing draw manager are both passed over quietly, so callers need no check
// of their own.
void LoadNamed(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

// Names are empty until their loading step has run, and empty ones are skipped. That lets a
// release work after a load that stopped halfway.
void UnloadNamed(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// The caller becomes the sole owner of the movie. Textures that show it hold only a plain pointer,
// which is why DestroyControls detaches them before the movies go.
std::unique_ptr<VarnixBinkVideo> OpenMovie(const std::string& file, const std::string& texture, bool alpha) {
    auto movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(Movie(file), texture, alpha);
    return movie;
}

// The symbols with a win movie (every one but the SpecialMirror); Bonus, Scatter and Wild are opaque.
bool HasWinMovie(int s) {
    return s != T::SymbolSpecialMirror;
}
bool MovieHasAlpha(int s) {
    return s != T::SymbolBonus && s != T::SymbolScatter && s != T::SymbolWild;
}

// The reversed picture of each symbol (the broken mirror for the SpecialMirror, the plain Bonus).
std::string ReversedPicture(int s) {
    // This is the same file as the unreversed picture, so a mirrored Bonus cell looks no different
    // from a plain one.
    if (s == T::SymbolBonus) return "Bonus.png";
    if (s == T::SymbolSpecialMirror) return "SpecialAfterShatter.jpg";
    return std::string(T::SymbolNames[s]) + "Reverse.png";
}

// The flip movie of a symbol in a direction (0 left, 1 right) and its texture.
std::string FlipMovie(int s, int direction) {
    // Both directions open the same file for the Bonus, but FlipTexture still gives each its own
    // texture name, so the two movies do not share a texture.
    if (s == T::SymbolBonus) return "Bonus.bik";
    const std::string name = s == T::SymbolSpecialMirror ? "Special" : T::SymbolNames[s];
    return name + (direction ? "FlipR.bik" : "FlipL.bik");
}
std::string FlipTexture(int s, int direction) {
    const std::string name = s == T::SymbolSpecialMirror ? "SPECIAL" : T::SymbolMovieNames[s];
    return name + (direction ? "_FLIP_RIGHT_BINK" : "_FLIP_LEFT_BINK");
}

// The position in this array is the spin type, and spinTypeFrameNames_[type] is filled from it.
// Reordering the stems would make the symbol spin show one type while another is awarded.
const char* const SpinTypeFrameStems[3] = {"Symbols/BonusNormPayAnim/BonusNormPay_",
                                           "Symbols/BonusReflectPayAnim/BonusReflectPay_",
                                           "Symbols/BonusNormReflPayAnim/BonusNormReflPay_"};

} // namespace

// --- sounds ----------------------------------------------------------------------------------------------

std::string VideoSlotGrisembre::OwnSampleFile(int sample) {
    // The numbered groups are tested before the single sounds, and their file numbers start at 1:
    // SampleFlipTrigFirst + 4 gives GrisembreFlipTrig5.ogg. An id outside every group and case
    // gives an empty string.
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "GrisembreBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleFlipTrigFirst && sample < SampleFlipTrigFirst + 5)
        return "GrisembreFlipTrig" + std::to_string(sample - SampleFlipTrigFirst + 1) + ".ogg";
    if (sample >= SampleSpinTypeFirst && sample < SampleSpinTypeFirst + 3)
        return "GrisembreSpinType" + std::to_string(sample - SampleSpinTypeFirst + 1) + ".ogg";
    switch (sample) {
    case SampleMirrorBreak:
        return "GrisembreMirrorBreak.ogg";
    case SampleReelFlip:
        return "GrisembreReelFlip.ogg";
    case SampleSymbolSpin:
        return "GrisembreSymbolSpin.ogg";
    default:
        return std::string();
    }
}

void VideoSlotGrisembre::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The array position is the sample id that PlayOwn and StopOwn take. Sound() puts the folder
    // in front of whatever it gets, so an id that OwnSampleFile does not know would open the bare
    // folder name; a new sample needs its entry there too.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)), SoundGroupEffects);
    }
}

// The emptied pointers are what PlayOwn and StopOwn test for, so a late call after the release
// plays and stops nothing.
void VideoSlotGrisembre::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The id is used as an index without a range check, so it must lie in 0..OwnSampleCount - 1. It is
// recorded before the pointer is tested, so the record also grows when no samples are loaded. A
// looped sample has to be ended with StopOwn, as StopSymbolSpin does for the symbol spin.
void VideoSlotGrisembre::PlayOwn(int sample, bool loop) {
    // The record of what played is for tests and tools: a long session keeps only the latest.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) {
        if (loop)
            s->PlayLooped(100);
        else
            s->Play(100);
    }
}

void VideoSlotGrisembre::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

std::string VideoSlotGrisembre::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("GrisembreIntro.ogg");
    case 1:
        return Sound("GrisembreLeverPull.ogg");
    case 2:
        return Sound("GrisembreReelStop.ogg");
    default:
        return std::string(); // the jackpot stingers are silent here
    }
}

std::string VideoSlotGrisembre::GetReelSpinLoopName() {
    return Sound("GrisembreStoryboard.ogg");
}

std::string VideoSlotGrisembre::GetFreeSpinMusicName() {
    return Sound("GrisembreSpinMusic.ogg");
}

std::string VideoSlotGrisembre::GetWildWinSoundName() {
    return Sound("GrisembreWild.ogg");
}

std::string VideoSlotGrisembre::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("GrisembreBonus.ogg") : std::string();
}

// Plays one sound at most for a stopping reel. The Bonus sounds climb only while the chain is
// unbroken: with a Bonus on reels 0 and 4 but none on reel 2, reel 0 plays the first sound and
// reel 4 plays no Bonus sound. A Bonus sound returns early and so takes precedence over a mirror
// on the same reel.
void VideoSlotGrisembre::PlayReelStopSound(int reel) {
    auto bonusOn = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (reel == 0 && bonusOn(0)) {
        PlayOwn(SampleBonusTrigFirst);
        return;
    }
    if (reel == 2 && bonusOn(0) && bonusOn(2)) {
        PlayOwn(SampleBonusTrigFirst + 1);
        return;
    }
    if (reel == 4 && bonusOn(0) && bonusOn(2) && bonusOn(4)) {
        PlayOwn(SampleBonusTrigFirst + 2);
        return;
    }
    if (CountSymbolOnReel(reel, T::SymbolSpecialMirror, false) > 0) {
        // One mirror a reel at most, so five sounds are enough for a spin.
        const int index = std::min<int>(featureStopSoundCount_, 4);
        // The count chooses the sound: the first mirror heard plays SampleFlipTrigFirst, the fifth
        // plays four further on, and higher counts stay on that last one.
        PlayOwn(SampleFlipTrigFirst + index);
        // Only mirrors that were heard are counted. One hidden behind a Bonus sound leaves the
        // count alone, so the next mirror carries on without a gap.
        ++featureStopSoundCount_;
    }
}

// Besides returning a name this can clear wildWin_, so it is not a plain query: asking for the
// name changes what the engine plays afterwards.
std::string VideoSlotGrisembre::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // The filter lets through Scatter wins paid anywhere and line wins of the ordinary symbols and
    // the Wild; feature wins have no sound from here. The first symbol is read before the kind is
    // tested, so a win offered to the filter needs at least one symbol.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && s != T::SymbolBonus && s != T::SymbolScatter &&
               s != T::SymbolSpecialMirror && s >= 0 && s < T::SymbolCount;
    });
    if (!best || best->amount <= 0) return std::string();
    // The filter has already limited this symbol to 0..T::SymbolCount - 1, so it can index
    // SymbolNames directly. Loosening the filter would need a range check at this point.
    const int32_t symbol = best->symbols.front();
    // The Wild's own sound is this one: the engine does not add it again.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Grisembre") + T::SymbolNames[symbol] + ".ogg");
}

// The base reset runs first, so that the machine's own values are the ones that remain.
void VideoSlotGrisembre::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 666.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("GrisembreStinger.ogg");
    creditCounter_.loopSoundName = Sound("GrisembreCounterLoop1.ogg");
}

// The set is built once, on the first call, and the returned reference stays valid for the rest of
// the run. The first counter loop, its 666 ms length and the end sound repeat those of
// ResetCreditCounter, so a change to one belongs in both.
const WinStingerSounds& VideoSlotGrisembre::GetWinStingerSounds() const {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("GrisembreLargeJackLoop.ogg");
        s.largeLoopMs = 480.0;
        s.largeEnd = Sound("GrisembreLargeJackStinger.ogg");
        s.smallLoop = Sound("GrisembreSmallJackLoop.ogg");
        s.smallLoopMs = 500.0;
        s.smallEnd = Sound("GrisembreSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("GrisembreCounterLoop"), 5);
        s.counterEnds = {Sound("GrisembreStinger.ogg")};
        s.counterLoopMs = 666.0;
        return s;
    }();
    return sounds;
}

// --- the spin counted once ---------------------------------------------------------------------------------

void VideoSlotGrisembre::NotifyBetPlaced() {
    // While settlingMirror_ is set, neither this nor NotifySpinPlayed reaches the base, so
    // settling the mirror does not count as another bet or spin. The flag has to be cleared before
    // the next real spin, or that spin would go uncounted.
    if (!settlingMirror_) VideoSlotMachine::NotifyBetPlaced();
}

void VideoSlotGrisembre::NotifySpinPlayed() {
    if (!settlingMirror_) VideoSlotMachine::NotifySpinPlayed();
}

// --- loading and release -------------------------------------------------------------------------------------

void VideoSlotGrisembre::LoadStep() {
    // Nothing is added to loadProgress_ here while the base is loading. The cases below match
    // exact multiples of 5, so the base has to hand over at exactly 25: from 27 the steps would
    // run 32, 37 and so on, and load nothing.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // Each movie goes into the slot numbered by its symbol. The three steps that use this name
    // every symbol but the SpecialMirror, which has no win movie, and load four movies a call at
    // most.
    auto loadMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(Movie(std::string(T::SymbolNames[s]) + ".bik"),
                                     std::string("GRISEMBRE_SYMBOL_") + T::SymbolMovieNames[s] + "_Bink",
                                     MovieHasAlpha(s), SpriteAnimationLoop, 0, 1000, -1);
    };
    switch (loadProgress_) {
    case 25: {
        reelPlate_ = Image("Reelplate.jpg");
        textureNames_[0] = reelPlate_;
        LoadNamed(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Image("Symbols/" + std::string(T::SymbolNames[s]) + ".png");
            LoadNamed(textureNames_[TexSymbolFirst + s]);
        }
        // The second limit keeps a larger payChartPages_ from writing past the page slots. Files
        // count from 1, so page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < T::PayChartPages; ++page) {
            textureNames_[TexPayChartFirst + page] = Image("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            LoadNamed(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Image("LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Image("LineBetOverlayR.png");
        LoadNamed(textureNames_[TexOverlayFirst]);
        LoadNamed(textureNames_[TexOverlayFirst + 1]);
        break;
    }
    case 30:
        loadMovies({T::SymbolAce, T::SymbolBonus, T::SymbolCD, T::SymbolDiscoBall});
        break;
    case 35:
        loadMovies({T::SymbolHandMirror, T::SymbolJack, T::SymbolKing, T::SymbolQueen});
        break;
    case 40:
        loadMovies({T::SymbolScatter, T::SymbolSpoonFork, T::SymbolWild});
        break;
    case 45:
        // DrawExtraAnimations finds these by position: slot SymbolCount is the logo at point 0,
        // and the two slots after it are the teasers at points 1 and 2.
        animations_[SymbolCount].LoadVideo(std::string(FileFolder) + "Gfx/GrisembreLogoAnim.bik", "GRISEMBRELogoBink",
                                           true, SpriteAnimationLoop, 0, 1000, -1);
        animations_[SymbolCount].SetEndHold(4000, 0);
        freeSpinsInPlayAnimation_.LoadVideo(std::string(FileFolder) + "Gfx/FreeSpinsInPlay.bik",
                                            "GRISEMBREFSInPlayBink", true, SpriteAnimationLoop, 0, 1000, -1);
        freeSpinsInPlayAnimation_.SetEndHold(4000, 0);
        animations_[SymbolCount + 1].LoadFrames(Image("Teaser"), 1, 1, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                                1000);
        animations_[SymbolCount + 2].LoadFrames(Image("Teaser"), 3, 1, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                                1000);
        break;
    case 50:
    case 55:
    case 60: {
        // Progress 50, 55 and 60 give types 0, 1 and 2, so each call loads the frames of one type.
        const int type = (loadProgress_ - 50) / 5;
        for (int k = 0; k < T::SpinFrames; ++k) {
            // The files are numbered 30 to 59 for frames 0 to 29; the stop frame, 15, is file 45.
            spinTypeFrameNames_[type][k] = Image(std::string(SpinTypeFrameStems[type]) + std::to_string(30 + k) + ".png");
            LoadNamed(spinTypeFrameNames_[type][k]);
        }
        break;
    }
    case 65:
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The skipped slot stays without frames, and DrawSymbolAnimation takes that as the
            // sign to draw the still picture instead.
            if (!HasWinMovie(s)) continue;
            // The Bonus plays its ordinary movie file again, but under a reversed texture name, so
            // it does not share a texture with the one in animations_.
            const std::string movie = s == T::SymbolBonus ? "Bonus.bik" : std::string(T::SymbolNames[s]) + "Reverse.bik";
            reversedSymbolAnimations_[s].LoadVideo(Movie(movie),
                                                   std::string("GRISEMBRE_REVERSEDSYMBOL_") + T::SymbolMovieNames[s] +
                                                       "_Bink",
                                                   MovieHasAlpha(s), SpriteAnimationLoop, 0, 1000, -1);
        }
        break;
    case 70:
    case 75: {
        const int direction = loadProgress_ == 75 ? 1 : 0;
        // Every symbol gets a flip movie, the SpecialMirror included, and all are opened with
        // alpha, even those whose win movies are opaque.
        for (int s = 0; s < T::SymbolCount; ++s)
            flipVideos_[s][direction] = OpenMovie(FlipMovie(s, direction), FlipTexture(s, direction), true);
        break;
    }
    case 80:
        // DrawReelSymbols swaps in this whole list at once, so no symbol may be left out.
        for (int s = 0; s < T::SymbolCount; ++s) {
            reversedSymbolTextureNames_[s] = Image("Symbols/" + ReversedPicture(s));
            LoadNamed(reversedSymbolTextureNames_[s]);
        }
        break;
    case 85:
        wildOverlayVideo_ = OpenMovie("SpecialWild.bik", "WILD_overlay_BINK", true);
        reversedWildOverlayVideo_ = OpenMovie("SpecialWildReverse.bik", "WILDReversed_overlay_BINK", true);
        break;
    case 90:
        reflectVideos_[0] = OpenMovie("SpecialReflectL.bik", "SpecialReflectLBINK", false);
        reflectVideos_[1] = OpenMovie("SpecialReflectR.bik", "SpecialReflectRBINK", false);
        break;
    default:
        break;
    }
    // Fifteen calls lead from 25 to 100. A value without a case, such as 95, only moves the
    // progress on, and at 100 further calls change nothing.
    if (loadProgress_ < 100) loadProgress_ += 5;
}

void VideoSlotGrisembre::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 0; row < Cells; ++row) {
            // The textures let go of their movies before the movies are destroyed further down;
            // the other way round they would point at freed ones. All rows are cleared, not only
            // the visible ones.
            flipSymbolTextures_[reel][row].SetBinkVideo(nullptr);
            flipMovieTextures_[reel][row].SetBinkVideo(nullptr);
            wildOverlayTextures_[reel][row].SetBinkVideo(nullptr);
        }
    freeSpinsInPlayAnimation_.Unload();
    for (auto& animation : reversedSymbolAnimations_)
        animation.Unload();
    for (auto& pair : flipVideos_)
        for (auto& movie : pair)
            movie.reset();
    wildOverlayVideo_.reset();
    reversedWildOverlayVideo_.reset();
    for (auto& movie : reflectVideos_)
        movie.reset();
}

void VideoSlotGrisembre::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // These two name lists belong to this class alone. The names kept in textureNames_ are not
    // touched by these loops.
    for (const auto& type : spinTypeFrameNames_)
        for (const std::string& name : type)
            UnloadNamed(name);
    for (const std::string& name : reversedSymbolTextureNames_)
        UnloadNamed(name);
}

// --- drawing -----------------------------------------------------------------------------------------------

void VideoSlotGrisembre::DrawReelOverlay() {
    // This is the picture of the symbol spin. Both feature screens draw it above the reels and
    // below the paylines, and once the spin has stopped it stays up until OnSpinStarted fades it
    // out over 250 ms.
    bonusSymbolTexture_.Draw();
}

void VideoSlotGrisembre::DrawReelSymbols() {
    // A copied cell and the broken mirror show their mirror image. The engine draws the cells in two
    // passes: the others first, then these alone with the reversed pictures in place of the symbols'
    // pictures, so every state (shown, lit, fading, cut to the window) draws as the engine draws it;
    // a lit one shows its reversed win movie (DrawSymbolAnimation).
    bool anyReversed = false;
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 0; row < Cells; ++row)
            anyReversed = anyReversed || reversedCells_[reel][row] != 0;
    // Without a mirrored cell one ordinary pass is enough, and neither states nor names are
    // touched.
    if (!anyReversed) {
        Base::DrawReelSymbols();
    } else {
        int32_t kept[Reels][Cells];
        auto keepOnly = [this, &kept](bool reversed) {
            for (int reel = 0; reel < Reels; ++reel)
                for (int row = 0; row < Cells; ++row) {
                    ReelCell& cell = liveReels_[reel].cells[row];
                    // The state comes from the saved copy and not from the cell, because the first
                    // pass has already overwritten the cells it hid.
                    cell.state = (reversedCells_[reel][row] != 0) == reversed ? kept[reel][row] : CellHidden;
                }
        };
        // The copy must be complete before the first keepOnly call, which reads from it.
        for (int reel = 0; reel < Reels; ++reel)
            for (int row = 0; row < Cells; ++row)
                kept[reel][row] = liveReels_[reel].cells[row].state;
        keepOnly(false);
        Base::DrawReelSymbols();
        keepOnly(true);
        std::string pictures[T::SymbolCount];
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The usual names are set aside only for the second pass. Everything from here to the
            // restoring loops has to run through, since an early return would leave the reversed
            // names in place for other drawing and for the release.
            pictures[s] = std::move(textureNames_[TexSymbolFirst + s]);
            textureNames_[TexSymbolFirst + s] = reversedSymbolTextureNames_[s];
        }
        Base::DrawReelSymbols();
        for (int s = 0; s < T::SymbolCount; ++s)
            textureNames_[TexSymbolFirst + s] = std::move(pictures[s]);
        // After the second pass the unreversed cells are still marked hidden. Without this the
        // change, meant only for drawing, would stay in the live reels.
        for (int reel = 0; reel < Reels; ++reel)
            for (int row = 0; row < Cells; ++row)
                liveReels_[reel].cells[row].state = kept[reel][row];
    }
    // The overlays come last so that they lie over the symbols of both passes. The window starts
    // at row 1: with rows_ at 3, rows 1 to 3 are drawn.
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 1; row <= rows_ && row < Cells; ++row)
            wildOverlayTextures_[reel][row].Draw();
}

void VideoSlotGrisembre::DrawSymbolAnimation(int animation, int reel, int row) {
    // The reel and row limits stand before reversedCells_ is read, and the tests stop at the first
    // that holds, so a bad position never becomes an index. Animations past the symbols, such as
    // the logo, go to the base as well.
    if (reel < 0 || reel >= Reels || row < 0 || row >= Cells || !reversedCells_[reel][row] || animation < 0 ||
        animation >= T::SymbolCount) {
        Base::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    // A lit mirror image plays its reversed win movie; a symbol without one keeps its reversed picture.
    const VarnixPoint centre = layout_.cellCentres[reel][row];
    SpriteAnimation& reversed = reversedSymbolAnimations_[animation];
    if (reversed.GetFrameCount() > 0)
        reversed.DrawAtPoint(centre);
    else if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(reversedSymbolTextureNames_[animation], centre);
}

// The reels stand still during the symbol spin, so the cells are drawn straight from their symbols
// as plain pictures. Cell states play no part: a hidden, lit or fading cell looks like any other.
void VideoSlotGrisembre::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (int reel = 0; reel < Reels; ++reel)
            for (int row = 1; row <= rows_ && row < Cells; ++row) {
                const int32_t symbol = liveReels_[reel].cells[row].symbol;
                // The symbol becomes a texture index below, so a cell holding anything outside the
                // table is left blank.
                if (symbol < 0 || symbol >= T::SymbolCount) continue;
                // StartInGameBonus places the spinning picture on the last reel's Bonus cell.
                // Drawing the still Bonus as well would let it show through or around the moving
                // one.
                if (reel == Reels - 1 && symbol == T::SymbolBonus) continue; // the spinning symbol is over it
                const VarnixPoint centre = layout_.cellCentres[reel][row];
                draw->DrawImage(textureNames_[TexSymbolFirst + symbol], centre.x, centre.y);
            }
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
}

// Unlike the symbol spin's screen this does not read the live reels: a cell shows what its
// textures hold. Each layer is finished for all reels before the next begins. Going cell by cell
// would let the next reel's symbol cover part of a flip movie reaching over it.
void VideoSlotGrisembre::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    // The reels as the feature shows them, in three layers: the symbols (and a mirror breaking), the
    // flip movies, the wild overlays. A flip movie stands centred on the cell it flips from and is
    // wide enough to reach the neighbours on both sides, so the symbol lands on the reel it is
    // copied onto whichever side that is.
    for (auto* grid : {&flipSymbolTextures_, &flipMovieTextures_, &wildOverlayTextures_})
        for (int reel = 0; reel < Reels; ++reel)
            for (int row = 1; row <= rows_ && row < Cells; ++row)
                (*grid)[reel][row].Draw();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
}

void VideoSlotGrisembre::UpdateSymbolAnimations() {
    // The reversed movies are rewound together with the base's own animations, whether or not a
    // cell is mirrored at the moment. The slot without frames, the SpecialMirror's, is passed
    // over.
    Base::UpdateSymbolAnimations();
    for (auto& animation : reversedSymbolAnimations_)
        if (animation.GetFrameCount() > 0) {
            animation.Rewind();
            if (animation.IsVideo()) animation.UpdateVideo();
        }
}

void VideoSlotGrisembre::DrawExtraAnimations() {
    SpriteAnimation& logo = animations_[SymbolCount];
    // An animation without frames is skipped. With update false the current frame is drawn without
    // moving the animation on, as for the teasers during the fade.
    auto drawWithAlpha = [this](SpriteAnimation& animation, int point, float alpha, bool update) {
        if (animation.GetFrameCount() <= 0) return;
        if (update) animation.Update();
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        animation.DrawAtPoint(layout_.extraAnimationPoints[point], &options);
    };
    // The phases are tested before inFreeSpins_, because that branch draws the banner at full
    // strength and returns; taken first, it would cut off the fade whenever the flag is set.
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
        // The free-spins banner and the logo cross-fade over two seconds, one way into the free spins
        // and back at their end.
        const float a = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
        // The two strengths always add up to 1. At 500 ms a is 0.25: going into the free spins the
        // banner has 0.25 and the logo 0.75, and at their end it is the reverse. From 2000 ms on,
        // a stays at 1.
        const float banner = phase_ == PhaseFreeSpinsTriggered ? a : 1.0f - a;
        drawWithAlpha(freeSpinsInPlayAnimation_, 0, banner, true);
        drawWithAlpha(logo, 0, 1.0f - banner, true);
        drawWithAlpha(animations_[SymbolCount + 1], 1, 1.0f - banner, false);
        drawWithAlpha(animations_[SymbolCount + 2], 2, 1.0f - banner, false);
        return;
    }
    // Between the two fades the banner stands alone; the logo and the teasers are not drawn, as
    // the base is not called.
    if (inFreeSpins_) {
        drawWithAlpha(freeSpinsInPlayAnimation_, 0, 1.0f, true);
        return;
    }
    VideoSlotMachine::DrawExtraAnimations();
}
