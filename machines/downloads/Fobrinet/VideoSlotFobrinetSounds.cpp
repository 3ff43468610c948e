// VideoSlotFobrinet: the sound names, the bonus-trigger sounds as a bonus run lands, the win sound and
// the counter sounds by the size of the win.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "engine/VarnixSample.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

namespace T = VideoSlotFobrinetTables;

namespace {

// Chooses and plays this machine's sounds: a rising series as bonus symbols land, a win sound
// taken from the largest line win that has one, and counter sounds picked by the win's size
// against the bet. The machine's own samples go through PlayOwnSound, which also logs them.
// ResetCreditCounter sets plain counter sounds; outside free spins PlayWinStinger replaces them
// with those StingerForRatio chose.
constexpr double CounterLoopMs = 400.0;
constexpr int CounterLoopCount = 3;

} // namespace

// The name is recorded even when the sample is null, so the log tells which sounds were due, not
// which were heard.
void VideoSlotFobrinet::PlayOwnSound(VarnixSample* sample, const std::string& name) {
    if (sample) sample->Play(100);
    ownSoundsPlayed_.Record(name);
}

void VideoSlotFobrinet::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    // A run of bonus symbols along a played line from reel 1 rises one sound a reel.
    if (featureStopSoundCount_ != reel || !IsSymbolOnFullPayline(T::SymbolBonus)) return;
    // The count is also the index into the samples, so it is bounded before the read.
    if (featureStopSoundCount_ >= BonusTriggerSoundCount) return;
    PlayOwnSound(bonusTriggerSounds_[featureStopSoundCount_].get(),
                 "FobrinetBonusTrig" + std::to_string(featureStopSoundCount_ + 1) + ".ogg");
    // Only a sounded reel raises the count, so a gap ends the run: if index 1 shows no bonus, the
    // count stays 1 and index 2 no longer matches it.
    ++featureStopSoundCount_;
}

std::string VideoSlotFobrinet::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("FobrinetIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("FobrinetLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("FobrinetReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotFobrinet::GetReelSpinLoopName() {
    return Sound("FobrinetStoryboard.ogg");
}

std::string VideoSlotFobrinet::GetWildWinSoundName() {
    return Sound("FobrinetWild.ogg");
}

std::string VideoSlotFobrinet::GetFreeSpinMusicName() {
    return Sound("FobrinetBonusMusic.ogg");
}

std::string VideoSlotFobrinet::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("FobrinetBonus.ogg") : std::string();
}

std::string VideoSlotFobrinet::GetWinSoundName() {
    // Line wins of the wild or of a line symbol sound; the bonus and the scatter never do.
    auto sounded = [](const WinRecord& win) {
        const int s = win.symbols[0];
        // The range test must come before the table read, because the symbol is the index.
        return win.kind == WinKindPayline && s >= 0 && s < T::SymbolCount && T::SymbolWinSounds[s] != nullptr;
    };
    const WinRecord* best = LargestSoundedWin(wins_, sounded);
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // Asking for the name has a side effect: when the wild's own line is the largest win, wildWin_
    // is cleared.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotFobrinet::ResetCreditCounter() {
    // The base reset runs first so that the values below replace its own.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("FobrinetStinger.ogg");
    creditCounter_.loopSoundName = Sound("FobrinetCounterLoop1.ogg");
}

VideoSlotFobrinet::Stinger VideoSlotFobrinet::StingerForRatio(int64_t ratio) {
    // Built once, on the first call, and reused by later ones.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("FobrinetLargeJackLoop.ogg");
        s.largeLoopMs = 315.0;
        s.largeEnd = Sound("FobrinetLargeJackStinger.ogg");
        s.smallLoop = Sound("FobrinetSmallJackLoop.ogg");
        s.smallLoopMs = 322.0;
        s.smallEnd = Sound("FobrinetSmallJackStinger.ogg");
        for (const std::string& name : NumberedSoundNames("FobrinetCounterLoop", CounterLoopCount))
            s.counterLoops.push_back(Sound(name));
        s.counterEnds = {Sound("FobrinetStinger.ogg")};
        s.counterLoopMs = CounterLoopMs;
        return s;
    }();
    // A scratch state takes the choice, so creditCounter_ stays untouched until PlayWinStinger
    // copies the result.
    CreditCounterState counter;
    ChooseWinStinger(counter, ratio, sounds, lastCounterLoop_);
    return {counter.endSoundName, counter.loopSoundName, counter.loopLength};
}

void VideoSlotFobrinet::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Guards the division below.
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        // The engine's own counter sound; the loop opened last keeps sounding.
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    // The ratio drops its fraction: a win of 250 on a total bet of 100 gives 2, and a win of 99
    // gives 0.
    const Stinger stinger = StingerForRatio(pendingWin_ / totalBet);
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = stinger.endSound;
    creditCounter_.loopSoundName = stinger.loopSound;
    creditCounter_.loopLength = stinger.loopMs;
    // Must follow the new names and precede the start, or the loop opened earlier would sound.
    ReopenCounterSamples();
    StartCreditCounterSound();
}
