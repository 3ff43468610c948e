#pragma once
// One particle system of the celebration scene, as the game logic sees it. The particle scene
// makes and destroys them (AwardParticleScene); the renderer behind it does the particles.
class AwardParticleSystem {
public:
    AwardParticleSystem() = default;
    virtual ~AwardParticleSystem() = default;
    AwardParticleSystem(const AwardParticleSystem&) = delete;
    AwardParticleSystem& operator=(const AwardParticleSystem&) = delete;

    virtual void SetRenderQueueGroup(int group) = 0;
    virtual int GetParticleQuota() const = 0;
    virtual void SetParticleQuota(int quota) = 0;
    // Seconds until the last particle has died: over every emitter, its emission time plus the
    // longest life of a particle.
    virtual float GetLifetimeSeconds() const = 0;
};
