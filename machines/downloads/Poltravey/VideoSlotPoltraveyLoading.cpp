// VideoSlotPoltravey: staged loading and release, the sound names (the spin's horn or bell), the win
// sound and the win stinger.
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace T = VideoSlotPoltraveyTables;

namespace {

constexpr const char* TextureGroup = "General";
constexpr uint32_t SymbolMovieRotationMs = 1000;

// The win sound of a line win's symbol; null where it has none (gold, the wilds, the Bonus symbol).
const char* SymbolWinSound(int symbol) {
    switch (symbol) {
    case T::SymbolAce:
        return "QWDAce.ogg";
    case T::SymbolEmerald:
        return "QWDEmeraldLoop.ogg";
    case T::SymbolJack:
        return "QWDJack.ogg";
    case T::SymbolKing:
        return "QWDKing.ogg";
    case T::SymbolNine:
        return "QWDNine.ogg";
    case T::SymbolQueen:
        return "QWDQueen.ogg";
    case T::SymbolRuby:
        return "QWDRubyLoop.ogg";
    case T::SymbolSaphire:
        return "QWDSapphireLoop.ogg";
    case T::SymbolTen:
        return "QWDTen.ogg";
    // The scatter ends up here too. GetWinSoundName names its sound itself, so null here does not
    // mean that a scatter win is silent.
    default:
        return nullptr;
    }
}

} // namespace

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotPoltravey::LoadStep() {
    // The base class does the steps below 25; from there this class advances by 5 a call and the
    // switch matches exact values. The base must therefore hand over at exactly 25: from 27, say,
    // the steps would run 32, 37 and so on, and no case would match. Calls at 70 to 95 load
    // nothing and just move the progress on to 100.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the names are still stored by the cases below; the texture request
    // alone is skipped. An empty name is passed over as well.
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, TextureGroup);
    };
    // Leave the two wilds out of these lists: their SymbolMovies entries are null, and appending a
    // null pointer to a std::string is undefined. The four calls below cover the other twelve
    // symbols.
    auto symbolMovies = [this](std::initializer_list<int> symbols) {
        for (int s : symbols)
            animations_[s].LoadVideo(std::string(T::SymbolMovieFolder) + T::SymbolMovies[s], T::SymbolMovieTextures[s],
                                     false, SpriteAnimationLoop, 0, SymbolMovieRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Gfx("Reelplate.png");
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Gfx(std::string("Symbols/") + T::SymbolImages[s] + ".png");
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second test keeps a larger page count from writing into the texture slots that start
        // at TexPlayerBox. Pages count from 0 but files from 1, so page 0 is Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && TexPayChartFirst + page < TexPlayerBox; ++page) {
            textureNames_[TexPayChartFirst + page] = Gfx("Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Gfx("SkittlesLeft.png");
        textureNames_[TexOverlayFirst + 1] = Gfx("SkittlesRight.png");
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        symbolMovies({T::SymbolAce, T::SymbolBonus, T::SymbolEmerald});
        break;
    case 35:
        symbolMovies({T::SymbolGold, T::SymbolJack, T::SymbolKing});
        break;
    case 40:
        symbolMovies({T::SymbolNine, T::SymbolQueen, T::SymbolRuby});
        break;
    case 45:
        symbolMovies({T::SymbolSaphire, T::SymbolTen, T::SymbolScatter});
        break;
    case 50:
        for (const std::string& name : blurredSymbolNames_)
            load(name);
        // Index 0 is the spacer for standing cars and index 1 the one DrawTrain uses while a train
        // moves.
        for (const std::string& name : hitchSpacerNames_)
            load(name);
        break;
    case 55:
        // Until this step, and again after UnloadTextures, the pointer is null, so DrawCellSymbol
        // tests it before it draws the movie.
        diamondDropMovie_ = std::make_unique<VarnixBinkVideo>();
        diamondDropMovie_->Open(std::string(T::SymbolMovieFolder) + "WildDiamondDrop.bik", "WildDiamondDropBink", true);
        load(wildOverlayName_);
        load(wild2XOverlayName_);
        break;
    case 60:
        load(engineCarName_);
        load(engineCarReverseName_);
        break;
    case 65:
        load(freeSpinPlateName_);
        break;
    default:
        break;
    }
    // The cap keeps the progress at 100 if the method is called again after loading has finished.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

void VideoSlotPoltravey::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Assigning a new sample destroys the one held before, so loading a second time does not pile
    // up samples.
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file) {
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(file), SoundGroupEffects);
    };
    // Slot 0 holds QWDBonusTrig1.ogg and slot 4 QWDBonusTrig5.ogg; PlayReelStopSound counts
    // through the slots in this order.
    for (int n = 0; n < T::BonusTriggerSoundCount; ++n)
        open(bonusTriggerSamples_[n], "QWDBonusTrig" + std::to_string(n + 1) + ".ogg");
    open(trainLoopSample_, "QWDTrainLoop.ogg");
    open(wildSample_, "QWDWild.ogg");
    open(trainHornSample_, "QWDTrainHorn.ogg");
    open(trainBellSample_, "QWDTrainBell.ogg");
}

void VideoSlotPoltravey::ReleaseSounds() {
    // After this the machine's own sample pointers are null, which PlayOwnSound and the train loop
    // code accept as "no sound".
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSamples_)
        sample.reset();
    trainLoopSample_.reset();
    wildSample_.reset();
    trainHornSample_.reset();
    trainBellSample_.reset();
}

void VideoSlotPoltravey::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // These names live in members of their own, outside textureNames_. A texture added to LoadStep
    // under another such member needs its release here.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : blurredSymbolNames_)
            draw->UnloadTexture(name);
        for (const std::string& name : hitchSpacerNames_)
            draw->UnloadTexture(name);
        for (const std::string* name :
             {&wildOverlayName_, &wild2XOverlayName_, &engineCarName_, &engineCarReverseName_, &freeSpinPlateName_})
            draw->UnloadTexture(*name);
    }
    diamondDropMovie_.reset();
}

// --- sounds -----------------------------------------------------------------------------------------------

void VideoSlotPoltravey::PlayOwnSound(VarnixSample* sample, const char* name) {
    // The name is recorded even when there is no sample to play, so the record tells which sound
    // was chosen, not which was heard.
    if (sample) sample->Play(100);
    ownSoundsPlayed_.Record(name);
}

// This is more than a lookup: asking for the spin-start name may also play the horn or the bell
// and uses up random numbers. Ask for it once per spin start, or the extra sound may play twice.
std::string VideoSlotPoltravey::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("QWDIntro.ogg");
    case SlotSoundSpinStart:
        // Now and then the train sounds its horn (an odd draw) or its bell (an even one).
        if (RandomUInt32() % 100 < 35) {
            // The first draw passes for 35 of its 100 remainders; this second, separate draw then
            // picks between the two sounds.
            if (RandomUInt32() % 2 == 1)
                PlayOwnSound(trainHornSample_.get(), "horn");
            else
                PlayOwnSound(trainBellSample_.get(), "bell");
        }
        return Sound(inFreeSpins_ ? "QWDBonusLeverPull.ogg" : "QWDLeverPull.ogg");
    case SlotSoundReelStop:
        // The remainder 0..4 is shifted to the file numbers 1..5: a draw of 7 leaves 2 and names
        // QWDReelStop3.ogg.
        return Sound("QWDReelStop" + std::to_string(1 + RandomUInt32() % 5) + ".ogg");
    case SlotSoundSmallJackpot:
        return Sound("QWDSmallJackLoop.ogg");
    case SlotSoundLargeJackpot:
        return Sound("QWDLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPoltravey::GetReelSpinLoopName() {
    return Sound("QWDStoryboard.ogg");
}

std::string VideoSlotPoltravey::GetFreeSpinMusicName() {
    return Sound("QWDBonusMusic.ogg");
}

std::string VideoSlotPoltravey::GetFeatureSymbolSoundName(int) {
    return Sound("QWDBonus.ogg");
}

std::string VideoSlotPoltravey::GetWinSoundName() {
    // A payline win passes only if its symbol has a sound, and a scatter win only if its symbol is
    // the scatter. Gold and wild line wins are refused here, which keeps a null name from reaching
    // the return below.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        return win.kind == WinKindPayline && SymbolWinSound(symbol) != nullptr;
    });
    if (!best || best->amount <= 0) return std::string();
    // Cleared only when a win sound is really returned; the early return above leaves the flag as
    // it was.
    wildWin_ = 0;
    const int symbol = best->symbols[0];
    return Sound(symbol == T::SymbolScatter ? "QWDScatter.ogg" : SymbolWinSound(symbol));
}

void VideoSlotPoltravey::ResetCreditCounter() {
    // The base reset runs first so that the machine's own values are the last ones written. They
    // match the lowest tier in PlayWinStinger.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 333.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("QWDStinger.ogg");
    creditCounter_.loopSoundName = Sound("QWDCounterLoop.ogg");
}

void VideoSlotPoltravey::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const char* end = "QWDStinger.ogg";
        const char* loop = "QWDCounterLoop.ogg";
        double loopMs = 333.0;
        // The ratio is a whole number, so the tiers are up to 24, 25 to 99, and 100 upwards: 99
        // still takes the small jackpot sounds and 100 the large ones. Loop name and loop length
        // are set as a pair; change one and the other must follow.
        if (ratio > 99) {
            end = "QWDLargeJackStinger.ogg";
            loop = "QWDLargeJackLoop.ogg";
            loopMs = 492.0;
        } else if (ratio >= 25) {
            end = "QWDSmallJackStinger.ogg";
            loop = "QWDSmallJackLoop.ogg";
            loopMs = 545.0;
        }
        creditCounter_.endSoundName = Sound(end);
        creditCounter_.loopSoundName = Sound(loop);
        creditCounter_.loopLength = loopMs;
    });
}
