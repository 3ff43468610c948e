#pragma once
// The win stinger by the spin's win in total bets (64-bit division): 100 or more takes the large
// loop and stinger, 25 or more the small ones, anything less one of the counter loops, drawn with
// the generator and never the same one twice in a row (and the stinger of the same number when the
// machine has one per loop).
//
// ChooseWinStinger sets the counter's loop, loop length and end sound; the video machines call it as
// the tier choice of SlotMachineBase::PlayCounterStinger, whose options decide what free spins play
// and how the samples open again.
// TieredWinStinger<Base> is a whole PlayWinStinger on top of it: the end stinger is always on, a
// sample is opened again only when its name changed, free spins count with the engine's own counter
// sound. Nothing plays when the total bet is 0.
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "slots/video/CreditCounterState.h"

#include <cstdint>
#include <string>
#include <vector>

struct WinStingerSounds {
    std::string largeLoop;
    double largeLoopMs = 0.0;
    std::string largeEnd;
    std::string smallLoop;
    double smallLoopMs = 0.0;
    std::string smallEnd;
    std::vector<std::string> counterLoops; // one is drawn: RandomUInt32() % the count
    std::vector<std::string> counterEnds;  // one for all, or one per counter loop
    double counterLoopMs = 0.0;
};

// stem + "1.ogg" ... stem + "<count>.ogg": the numbered counter loops.
inline std::vector<std::string> NumberedSoundNames(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(stem + std::to_string(n) + ".ogg");
    return names;
}

// RandomUInt32() % count, drawn again while it equals last (the one drawn before, -1 for none);
// last becomes the one drawn. A single loop is always that one.
inline int32_t DrawCounterLoop(uint32_t count, int32_t& last) {
    int32_t pick = static_cast<int32_t>(RandomUInt32() % count);
    while (count > 1 && pick == last)
        pick = static_cast<int32_t>(RandomUInt32() % count);
    last = pick;
    return pick;
}

// Sets the counter's loop, its length and its end sound for a win of ratio total bets. The generator
// is used only for a counter loop; playEndSound and the samples are the caller's.
inline void ChooseWinStinger(CreditCounterState& counter, int64_t ratio, const WinStingerSounds& sounds,
                             int32_t& lastCounterLoop) {
    if (ratio >= 100) {
        counter.loopSoundName = sounds.largeLoop;
        counter.loopLength = sounds.largeLoopMs;
        counter.endSoundName = sounds.largeEnd;
    } else if (ratio >= 25) {
        counter.loopSoundName = sounds.smallLoop;
        counter.loopLength = sounds.smallLoopMs;
        counter.endSoundName = sounds.smallEnd;
    } else if (!sounds.counterLoops.empty()) {
        const size_t pick =
            static_cast<size_t>(DrawCounterLoop(static_cast<uint32_t>(sounds.counterLoops.size()), lastCounterLoop));
        counter.loopSoundName = sounds.counterLoops[pick];
        counter.loopLength = sounds.counterLoopMs;
        if (!sounds.counterEnds.empty())
            counter.endSoundName =
                sounds.counterEnds[sounds.counterEnds.size() == sounds.counterLoops.size() ? pick : 0];
    }
}

template <class Base> class TieredWinStinger : public Base {
public:
    using Base::Base;

    void PlayWinStinger() override {
        const int64_t totalBet = this->TotalBetCredits();
        if (totalBet <= 0) return;
        auto& counter = this->creditCounter_;
        const std::string oldLoop = counter.loopSoundName;
        const std::string oldEnd = counter.endSoundName;
        if (this->inFreeSpins_) {
            Base::ResetCreditCounter();
        } else {
            ChooseWinStinger(counter, this->pendingWin_ / totalBet, GetWinStingerSounds(), lastCounterLoop_);
            counter.playEndSound = true;
        }
        Reopen(this->samples_[Base::SampleCreditCounterLoop].get(), counter.loopSoundName, oldLoop);
        Reopen(this->samples_[Base::SampleCreditCounterEnd].get(), counter.endSoundName, oldEnd);
        this->StartCreditCounterSound();
    }

    // The counter loop drawn last (from 0), -1 before the first.
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }

protected:
    // The machine's sounds (full paths as the samples open them).
    virtual const WinStingerSounds& GetWinStingerSounds() const = 0;

    int32_t lastCounterLoop_ = -1;

private:
    static void Reopen(VarnixSample* sample, const std::string& name, const std::string& before) {
        if (sample && !name.empty() && name != before) sample->OpenStreamString(name, SoundGroupEffects);
    }
};
