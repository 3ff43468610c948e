// VideoSlotHarrowel: the sound names, the golfers' landing sounds, the win stinger and the machine's own
// samples.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotHarrowelTables;

// Maps a bank index to its file; PlayOwn, LoadSounds and the index constants of the bonus rounds
// all depend on this numbering. Numbered files are counted from 1, so index 23 gives
// HarrowelCredits2.ogg (23 - 21). An index outside the list gives an empty name.
std::string VideoSlotHarrowel::OwnSampleName(int index) {
    static const char* const greens[3] = {"HarrowelSymbolGreenHIO.ogg", "HarrowelSymbolBirdie.ogg",
                                          "HarrowelSymbolGreenPar.ogg"};
    if (index >= 0 && index <= 4) return "HarrowelBonusTrig" + std::to_string(index + 1) + ".ogg";
    if (index == 5) return "Bonus/HarrowelBonusMusic.ogg";
    // Fifteen slots cycle through three files: 6, 9 and 12 share the first, 7 the second and 8 the
    // third.
    if (index >= 6 && index <= 20) return greens[(index - 6) % 3];
    switch (index) {
    case 21:
        return "Bonus/HarrowelMouseOver.ogg";
    case 22:
    case 23:
    case 24:
        return "Bonus/HarrowelCredits" + std::to_string(index - 21) + ".ogg";
    case 25:
        return "Bonus/HarrowelApplauseBad.ogg";
    case 26:
        return "Bonus/HarrowelApplauseMed.ogg";
    case 27:
        return "Bonus/HarrowelApplauseGood.ogg";
    case 28:
    case 29:
        return "Bonus/PuttForDough/HarrowelPutt" + std::to_string(index - 27) + ".ogg";
    case 30:
        return "Bonus/PuttForDough/HarrowelBallInCup.ogg";
    case 31:
    case 32:
        return "Bonus/Harrowel/HarrowelTee" + std::to_string(index - 30) + ".ogg";
    case 33:
    case 34:
    case 35:
        return "Bonus/Harrowel/HarrowelBallFlight" + std::to_string(index - 32) + ".ogg";
    case 36:
        return "Bonus/Harrowel2X.ogg";
    case 37:
        return "Bonus/HarrowelCollect.ogg";
    case 38:
        return "Bonus/HarrowelOneMoreTime.ogg";
    case 39:
    case 40:
        return "Bonus/HarrowelDrive" + std::to_string(index - 38) + ".ogg";
    case 41:
        return "Bonus/HoleInOne/HarrowelSandDrop.ogg";
    case 42:
        return "Bonus/HoleInOne/HarrowelPondDrop.ogg";
    case 43:
    case 44:
    case 45:
        return "Bonus/HoleInOne/HarrowelGreenDrop" + std::to_string(index - 42) + ".ogg";
    case 46:
    case 47:
        return "Bonus/HoleInOne/HarrowelSwing" + std::to_string(index - 45) + ".ogg";
    case 48:
        return "Bonus/HoleInOne/HarrowelHIO.ogg";
    default:
        return std::string();
    }
}

// Out-of-range indices are ignored. The name is recorded before the sample is looked up, so
// ownSoundsPlayed_ shows what was asked for even when the slot is empty, as it is after
// ReleaseSounds.
void VideoSlotHarrowel::PlayOwn(int sample) {
    if (sample < 0 || sample >= SampleBankSize) return;
    ownSoundsPlayed_.Record(OwnSampleName(sample));
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotHarrowel::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int i = 0; i < SampleBankSize; ++i) {
        ownSamples_[i] = std::make_unique<VarnixSample>();
        // Index 5 is the bonus music and goes to the music group; the other slots are effects. A
        // change to the numbering in OwnSampleName has to be carried over to this test.
        ownSamples_[i]->OpenStreamString(Sound(OwnSampleName(i)), i == 5 ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotHarrowel::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// Plays a rising sound when a golfer lands in rows 1 to 3, outside free spins. Reels 0 to 2 always
// qualify; reel 3 needs one earlier golfer reel and reel 4 needs two, or three could no longer be
// reached. Golfers on reels 0, 1 and 3 therefore play samples 0, 1 and 2.
void VideoSlotHarrowel::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    bool golfer = false;
    for (int row = 1; row <= 3; ++row)
        golfer = golfer || T::IsGolfer(liveReels_[reel].cells[row].symbol);
    // Only while three golfers can still be reached; one sample a landing, rising.
    if (!golfer || !(reel < 3 || featureStopSoundCount_ >= reel - 2) || featureStopSoundCount_ >= 5) return;
    // The count doubles as the sample index, and the limit of 5 keeps it within the trigger sounds
    // at 0 to 4.
    PlayOwn(featureStopSoundCount_);
    ++featureStopSoundCount_;
}

// Types outside 0 to 4 have no sound here and give an empty name.
std::string VideoSlotHarrowel::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("HarrowelIntro.ogg");
    case 1:
        return Sound("HarrowelLeverPull.ogg");
    case 2:
        return Sound("HarrowelReelStop.ogg");
    case 3:
        return Sound("HarrowelSmallJackLoop.ogg");
    case 4:
        return Sound("HarrowelLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotHarrowel::GetReelSpinLoopName() {
    return Sound("HarrowelStoryboard.ogg");
}

// Chooses the main win sound from paylines led by a wild or a cart and from scatter wins; with no
// such win, or no amount, the name is empty. This getter also changes state: if the wild is chosen
// it clears wildWin_, so calling it again or in another order matters.
std::string VideoSlotHarrowel::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Only the first symbol of a win is tested, so a record must hold at least one.
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) return s == T::SymbolWild || s == T::SymbolCart;
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    if (symbol == T::SymbolWild) {
        // The wild's own sound is the main sound then.
        wildWin_ = 0;
        return Sound("HarrowelWild.ogg");
    }
    // The filter admits only wild, cart and scatter, so what is left here is one of the last two.
    return Sound(symbol == T::SymbolCart ? "HarrowelSymbolCart.ogg" : "HarrowelScatter.ogg");
}

std::string VideoSlotHarrowel::GetWildWinSoundName() {
    return Sound("HarrowelWild.ogg");
}

// The golfers share one sound; every other symbol gets an empty name.
std::string VideoSlotHarrowel::GetFeatureSymbolSoundName(int symbol) {
    return T::IsGolfer(symbol) ? Sound("HarrowelBonus.ogg") : std::string();
}

// The callback picks the counter's loop, its end sound and the loop length from the win ratio. A
// ratio of 60 fails the first test and passes the second, so it gets the small jackpot set. The
// higher limit has to be tested first, or 100 and above would end there too.
void VideoSlotHarrowel::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        if (ratio >= 100) {
            creditCounter_.loopSoundName = Sound("HarrowelLargeJackLoop.ogg");
            creditCounter_.endSoundName = Sound("HarrowelLargeJackStinger.ogg");
            // Each loop file has its own length, so the name and the length must be changed
            // together.
            creditCounter_.loopLength = 431.0;
        } else if (ratio >= 25) {
            creditCounter_.loopSoundName = Sound("HarrowelSmallJackLoop.ogg");
            creditCounter_.endSoundName = Sound("HarrowelSmallJackStinger.ogg");
            creditCounter_.loopLength = 441.0;
        } else {
            creditCounter_.loopSoundName = Sound("HarrowelCounterLoop.ogg");
            creditCounter_.endSoundName = Sound("HarrowelStinger.ogg");
            creditCounter_.loopLength = 468.0;
        }
    });
}

void VideoSlotHarrowel::ResetCreditCounter() {
    // The base class resets first, so that the values below are the ones that remain. They equal
    // the lowest tier in PlayWinStinger and should be kept in step with it.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 468.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("HarrowelStinger.ogg");
    creditCounter_.loopSoundName = Sound("HarrowelCounterLoop.ogg");
}
