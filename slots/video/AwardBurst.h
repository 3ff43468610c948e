#pragma once
// One particle effect of a win celebration, from its creation until it has burnt out.
#include <cstdint>
#include <string>

class AwardParticleSystem;

struct AwardBurst {
    AwardParticleSystem* system = nullptr; // belongs to the particle scene
    std::string systemName;
    std::string templateName;
    uint8_t started = 0;
    uint8_t finished = 0;
    // Millisecond clock value at the start. Kept as the clock's own unsigned type so that the age
    // is an unsigned difference: a float would lose whole milliseconds after a few hours of uptime
    // and never see the age of a burst that started just before the clock wrapped.
    uint32_t startTime = 0;
    float lifetime = 0.0f; // seconds until its last particle has died
};
