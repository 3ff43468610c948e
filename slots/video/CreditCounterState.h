#pragma once
// The credit-counter sound: a loop that plays while a win counts up and always ends on a whole
// repetition, optionally followed by an end sound.
#include <cstdint>
#include <string>

struct CreditCounterState {
    static constexpr const char* DefaultLoopName = "../../Slots/Shared/Sounds/CreditCounter.ogg";

    int32_t state = 0; // 0 idle, 1 looping, 2 finishing
    bool playEndSound = false;
    std::string endSoundName;
    std::string loopSoundName = DefaultLoopName;
    uint32_t loopStart = 0;
    double fadeOutTime = 100.0; // ms
    double loopLength = 125.0;  // ms of one repetition of the loop sound
    int32_t loopsPlayed = 0;    // whole repetitions played when the counter was told to stop
};
