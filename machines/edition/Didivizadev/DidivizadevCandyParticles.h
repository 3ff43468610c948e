#pragma once
// The candy particle systems of the Didivizadev pinata whack, as the machine's rules see them. The
// OGRE one (DidivizadevOgreCandyParticles) owns the machine's resource group, whose folder holds
// the particle templates, and a scene node the systems hang on; without a scene manager (tests,
// tools) the machine has none and the whack runs without particles.
#include <string>
#include <vector>

class DidivizadevCandyParticles {
public:
    // Seconds an emitter without an end (emission time 0) counts for.
    static constexpr float EndlessEmitterSeconds = 5.0f;

    struct EmitterTiming {
        float durationSeconds = 0.0f; // 0: emits without end
        float maxTimeToLiveSeconds = 0.0f;
    };

    DidivizadevCandyParticles() = default;
    virtual ~DidivizadevCandyParticles() = default;
    DidivizadevCandyParticles(const DidivizadevCandyParticles&) = delete;
    DidivizadevCandyParticles& operator=(const DidivizadevCandyParticles&) = delete;

    // How long a system lives: over its emitters, each one's emission time plus the longest life
    // of a particle it emits; an emitter without an end counts EndlessEmitterSeconds in all.
    static float LifetimeOf(const std::vector<EmitterTiming>& emitters);

    // Makes a system from a template in render queue 100, hung on the machine's node, and gives
    // its lifetime in seconds. False (nothing made) when the template is unknown or the name is
    // taken.
    virtual bool Create(const std::string& name, const std::string& templateName, float& lifetimeSeconds) = 0;
    // Takes a system made here off the node and destroys it; an unknown name does nothing.
    virtual void Destroy(const std::string& name) = 0;
};
