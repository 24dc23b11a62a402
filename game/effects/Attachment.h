// Attachments: small lists of effects (particle systems, trails, animations and nested
// attachments) that follow a host, move and die with it, held by pool id in their own pool.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/KovaMatrix3.h"
#include "game/effects/DataArray.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelParticleDefinition.h"

#include <cstdint>

namespace Kova {
class Graphics;
}

class Reanimation;
class Trail;
class ZelParticleSystem;

using AttachmentID = uint32_t;

enum EffectType : int32_t {
    EFFECT_PARTICLE = 0,
    EFFECT_TRAIL = 1,
    EFFECT_REANIM = 2,
    EFFECT_ATTACHMENT = 3,
};

constexpr int kMaxEffectsPerAttachment = 16;

class AttachEffect {
public:
    uint32_t mEffectID = 0; // 0: the effect was dropped
    EffectType mEffectType = EFFECT_PARTICLE;
    Kova::KovaTransform2D mOffset; // from the host to the effect
    bool mDontDrawIfParentHidden = false;
    bool mDontPropagateColor = false;

    AttachEffect() = default;
};

class Attachment {
public:
    AttachEffect mEffects[kMaxEffectsPerAttachment]; // in attach order; beyond the count stale
    int32_t mEffectCount = 0;
    bool mDead = false; // the delete queue frees it; nothing attaches to it any more

    Attachment() = default;
    // Kills what it still carries.
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // Drops entries whose effect is gone or dead, keeping the order; dies once empty. Only
    // animations advance by steps; the rest advance one step per call.
    void Update(int steps);
    void SetPosition(const Kova::KovaVector2& hostPoint);
    void SetMatrix(const Kova::KovaTransform2D& hostMatrix);
    void OverrideColor(const Kova::Color& color);
    void OverrideScale(float scale);
    void Draw(Kova::Graphics* g, bool parentHidden, bool scaleParticles);
    void AttachmentDie();
    // Lets the effects play on by themselves.
    void Detach();
    void CrossFade(const char* emitterName);
    void PropogateColor(const Kova::Color& color, bool enableExtraAdditiveDraw,
                        const Kova::Color& extraAdditiveColor, bool enableExtraOverlayDraw,
                        const Kova::Color& extraOverlayColor);
};

class AttachmentHolder {
public:
    ZelLib::DataArray<Attachment> mAttachments;

    AttachmentHolder() = default;
    ~AttachmentHolder();
    AttachmentHolder(const AttachmentHolder&) = delete;
    AttachmentHolder& operator=(const AttachmentHolder&) = delete;

    void InitializeHolder();
    void DisposeHolder();
    // Null when all 1024 slots are in use.
    Attachment* AllocAttachment();
};

// Null when the attachment already holds 16 entries or no attachment can be allocated: nothing
// is written past the entries.
AttachEffect* CreateEffectAttachment(AttachmentID& id, EffectType type, unsigned int effectID,
                                     float x, float y);
// Null for a null effect or a refused entry; the effect is marked attached only when it is.
AttachEffect* AttachParticle(AttachmentID& id, ZelParticleSystem* system, float x, float y);
AttachEffect* AttachTrail(AttachmentID& id, Trail* trail, float x, float y);
AttachEffect* AttachReanim(AttachmentID& id, Reanimation* reanim, float x, float y);
bool IsFullOfAttachments(AttachmentID& id);
Reanimation* FindReanimAttachment(const AttachmentID& id);
// Both clear the id once its attachment is gone.
void AttachmentUpdateAndMove(AttachmentID& id, float x, float y);
void AttachmentUpdateAndSetMatrix(AttachmentID& id, const Kova::KovaTransform2D& matrix, int steps);
void AttachmentDraw(AttachmentID id, Kova::Graphics* g, bool parentHidden, bool scaleParticles);
// Both clear the id first.
void AttachmentDie(AttachmentID& id);
void AttachmentDetach(AttachmentID& id);
void AttachmentCrossFade(AttachmentID id, const char* emitterName);
// With an emitter name the systems of that effect play on alone, cross-fading; without one
// they die. Either way their entries are dropped at the next update.
void AttachmentDetachCrossFadeParticleType(AttachmentID& id, ParticleEffect effect,
                                           const char* emitterName);
void AttachmentReanimTypeDie(AttachmentID& id, ReanimationType type);
void AttachmentOverrideScale(AttachmentID id, float scale);
void AttachmentOverrideColor(AttachmentID id, const Kova::Color& color);
void AttachmentPropogateColor(AttachmentID id, const Kova::Color& color,
                              bool enableExtraAdditiveDraw, const Kova::Color& extraAdditiveColor,
                              bool enableExtraOverlayDraw, const Kova::Color& extraOverlayColor);
