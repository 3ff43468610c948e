#pragma once
// MechanicalSlotMarrowfen's PlayWinStinger, which the mechanical machines Plimsover, Sunderlaine
// and Dunmorrow share with sounds of their own; it serves any engine's machine. With the
// spin's win in total bets (64-bit division), 100 or more takes the large loop and stinger, 25 or
// more the small ones, anything less one of the counter loops drawn with the generator (and the
// stinger of the same number when the machine has one per loop). The end stinger is always on; a
// sample is opened again only when its name changed. Free spins count with the engine's own counter
// sound. Nothing plays when the total bet is 0.
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"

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
            const WinStingerSounds& sounds = GetWinStingerSounds();
            const int64_t ratio = this->pendingWin_ / totalBet;
            if (ratio >= 100) {
                counter.loopSoundName = sounds.largeLoop;
                counter.loopLength = sounds.largeLoopMs;
                counter.endSoundName = sounds.largeEnd;
            } else if (ratio >= 25) {
                counter.loopSoundName = sounds.smallLoop;
                counter.loopLength = sounds.smallLoopMs;
                counter.endSoundName = sounds.smallEnd;
            } else if (!sounds.counterLoops.empty()) {
                const size_t pick = RandomUInt32() % static_cast<uint32_t>(sounds.counterLoops.size());
                counter.loopSoundName = sounds.counterLoops[pick];
                counter.loopLength = sounds.counterLoopMs;
                if (!sounds.counterEnds.empty())
                    counter.endSoundName =
                        sounds.counterEnds[sounds.counterEnds.size() == sounds.counterLoops.size() ? pick : 0];
            }
            counter.playEndSound = true;
        }
        Reopen(this->samples_[Base::SampleCreditCounterLoop].get(), counter.loopSoundName, oldLoop);
        Reopen(this->samples_[Base::SampleCreditCounterEnd].get(), counter.endSoundName, oldEnd);
        this->StartCreditCounterSound();
    }

protected:
    // The machine's sounds (full paths as the samples open them).
    virtual const WinStingerSounds& GetWinStingerSounds() const = 0;

private:
    static void Reopen(VarnixSample* sample, const std::string& name, const std::string& before) {
        if (sample && !name.empty() && name != before) sample->OpenStreamString(name, SoundGroupEffects);
    }
};
