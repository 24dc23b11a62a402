// The one owner of the effect pools: their holders, the update of free-standing effects, the
// delete queue of dead ones, and emptying and destroying every pool.
#pragma once

class ZelParticleHolder;
class TrailHolder;
class ReanimationHolder;
class AttachmentHolder;

class EffectSystem {
public:
    // Owning; null until EffectSystemInitialize.
    ZelParticleHolder* mParticleHolder = nullptr;
    TrailHolder* mTrailHolder = nullptr;
    ReanimationHolder* mReanimationHolder = nullptr;
    AttachmentHolder* mAttachmentHolder = nullptr;

    EffectSystem() = default;
    ~EffectSystem();
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    void EffectSystemInitialize();
    // One tick of every effect that no attachment carries.
    void Update();
    // Frees every effect marked dead.
    void ProcessDeleteQueue();
    // Frees every item of every pool, keeping the pools ready for use.
    void EffectSystemFreeAll();
    void EffectSystemDispose();
};

extern EffectSystem* gEffectSystem;
