// VideoSlotPivarne: the sound choices: reel stops, the engine's cues and the win-count sounds (a
// jackpot loop on the engine's counter, else a loop of each winning symbol).
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "engine/VarnixSample.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotPivarneTables;

// The file name is stored before the null test, so lastPlayedSound_ names the sound that was
// chosen even when there is no sample to play it.
void VideoSlotPivarne::PlayOwn(VarnixSample* sample, const std::string& file) {
    lastPlayedSound_ = file;
    if (sample) sample->Play(100);
}

// Reels count from 0 here. Outside free spins the Bonus sting is tried first, and a reel that
// completes the next stage of 0, 2, 4 plays it and returns. A Scatter on that same reel then
// neither sounds nor raises featureStopSoundCount_, which later reels are tested against.
void VideoSlotPivarne::PlayReelStopSound(int reel) {
    auto bonusOn = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (!inFreeSpins_) {
        int sting = -1;
        if (reel == 0 && bonusOn(0))
            sting = 0;
        else if (reel == 2 && bonusOn(0) && bonusOn(2))
            sting = 1;
        else if (reel == 4 && bonusOn(0) && bonusOn(2) && bonusOn(4))
            sting = 2;
        if (sting >= 0) {
            PlayOwn(bonusTrig_[sting].get(), Sound("ZelkBonusTrig" + std::to_string(sting + 1) + ".ogg"));
            return;
        }
    }
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) == 0) return;
    // Reel 4 needs an earlier Scatter sound, reel 5 two.
    const int32_t c = featureStopSoundCount_;
    // c is the number of Scatter sounds already played in this spin, so it picks both the sample
    // and the file number: the second sound uses index 1 and file 2. Reel index 3 needs c >= 1 and
    // index 4 needs c >= 2.
    if ((reel <= 2 || c >= reel - 2) && c < 5) {
        PlayOwn(scatterTrig_[c].get(), Sound("ZelkScatterTrig" + std::to_string(c + 1) + ".ogg"));
        ++featureStopSoundCount_;
    }
}

std::string VideoSlotPivarne::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("ZelkIntro.ogg");
    case 1:
        return Sound("ZelkLeverPull.ogg");
    case 2:
        return Sound("ZelkReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPivarne::GetReelSpinLoopName() {
    return Sound("ZelkStoryboard.ogg");
}

std::string VideoSlotPivarne::GetFreeSpinMusicName() {
    return Sound("ZelkSpinMusic.ogg");
}

std::string VideoSlotPivarne::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("ZelkBonus.ogg") : std::string();
}

// Chooses between the engine's counter sound and the per-symbol loops, and leaves the choice in
// useOwnCounter_ for the Start and Update methods below. The ratio is a whole-number division: a
// win of 2499 on a bet of 100 gives 24 and stays with the symbol loops, 2500 gives 25 and takes
// the jackpot.
void VideoSlotPivarne::PlayWinStinger() {
    useOwnCounter_ = false;
    const int64_t totalBet = TotalBet();
    if (totalBet <= 0) return;
    const int64_t ratio = pendingWin_ / totalBet;
    if (inFreeSpins_ || ratio >= 25) {
        // The engine's counter: in free spins its own default loop, opened again (a jackpot before
        // may have left its loop in the sample); else the jackpot loop and its end sound.
        useOwnCounter_ = true;
        CounterStingerOptions options;
        options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
        options.endSoundOn = true;
        PlayCounterStinger(options, [this](int64_t r) {
            // The loop, its end sound and the loop length change together at 100, because each
            // length belongs to its own file.
            const bool large = r >= 100;
            creditCounter_.loopSoundName = Sound(large ? "ZelkLargeJackLoop.ogg" : "ZelkSmallJackLoop.ogg");
            creditCounter_.endSoundName = Sound(large ? "ZelkLargeJackStinger.ogg" : "ZelkSmallJackStinger.ogg");
            creditCounter_.loopLength = large ? 343.0 : 342.0;
        });
        return;
    }
    // Each winning symbol's own loop; the wild's too when a wild helped.
    creditCounter_.loopSoundName.clear();
    creditCounter_.endSoundName.clear();
    const uint32_t now = timeGetTime();
    // State 1 means the loop is running. All loops started by one win share the same start time,
    // and a second win line of the same symbol just starts its loop again.
    auto startLoop = [this, now](int symbol) {
        SymbolCounterSound& c = symbolCounters_[symbol];
        if (c.loop) c.loop->PlayLooped(100);
        c.state = 1;
        c.start = now;
    };
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int32_t symbol = win.symbols.front();
        if (win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount) {
            startLoop(symbol);
            // The state test keeps the wild's loop from being started again by each further line,
            // or right after a line whose own symbol is the wild.
            if (wildWin_ && symbolCounters_[T::SymbolWild].state != 1) startLoop(T::SymbolWild);
        } else if (win.kind == WinKindScatterAnywhere && (symbol == T::SymbolScatter || symbol == T::SymbolBonus) &&
                   symbolCounters_[T::SymbolWild].state != 1) {
            startLoop(T::SymbolWild);
        }
    }
}

void VideoSlotPivarne::StartCreditCounterSound() {
    if (useOwnCounter_) VideoSlotMachine::StartCreditCounterSound();
}

// The symbol loops are not cut here. Each running one moves to state 2 with its count of whole
// loops played, and UpdateCreditCounterSound ends it at the next loop boundary. With a 500 ms loop
// stopped after 1200 ms, loopsPlayed is 2 and the end comes at 1500 ms.
void VideoSlotPivarne::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    const uint32_t now = timeGetTime();
    for (SymbolCounterSound& c : symbolCounters_) {
        if (c.state != 1) continue;
        c.state = 2;
        // A zero length would divide by zero. With 0 loops stored instead, the next update ends
        // the sound straight away.
        c.loopsPlayed = c.loopLength > 0.0 ? static_cast<int32_t>(static_cast<double>(now - c.start) / c.loopLength) : 0;
    }
}

void VideoSlotPivarne::UpdateCreditCounterSound() {
    if (useOwnCounter_) VideoSlotMachine::UpdateCreditCounterSound();
    const uint32_t now = timeGetTime();
    for (SymbolCounterSound& c : symbolCounters_) {
        if (c.state != 2) continue;
        // The unsigned subtraction still gives the right elapsed time when the millisecond clock
        // wraps round.
        if ((c.loopsPlayed + 1) * c.loopLength > static_cast<double>(now - c.start)) continue;
        c.state = 0;
        if (c.playsStinger && c.stinger) c.stinger->Play(100);
        if (c.loop) c.loop->FadeOut(static_cast<int>(c.fadeTime), 100, FadeEndStop);
    }
}
