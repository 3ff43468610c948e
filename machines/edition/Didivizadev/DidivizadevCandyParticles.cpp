/*
 * Adds the emitters' times up rather than taking the longest: one of 2 s with 1 s of particle life
 * and one endless give 3 + 5 = 8 s.
 */
#include "machines/edition/Didivizadev/DidivizadevCandyParticles.h"

float DidivizadevCandyParticles::LifetimeOf(const std::vector<EmitterTiming>& emitters) {
    float seconds = 0.0f;
    for (const EmitterTiming& emitter : emitters)
        seconds += emitter.durationSeconds > 0.0f ? emitter.durationSeconds + emitter.maxTimeToLiveSeconds
                                                  : EndlessEmitterSeconds;
    return seconds;
}
