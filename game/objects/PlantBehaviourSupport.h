// Small helpers the plant behaviour files share: the step's frame count, countdown events, the
// body animation, row distances and the effects they start.
#pragma once

#include "game/app/Achievements.h"
#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Reanimation.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"

namespace plantbehaviour {

inline int StepFrames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }

inline bool UsesAdaptiveRate(TurvApp* app) { return app != nullptr && app->UseAdaptiveFrameRate(); }

// Whether a countdown lowered by `frames` this step went past `value`. At the adaptive rate the
// countdown falls by 3 and may step over the value itself, so the event takes the step that
// crossed it.
inline bool CountdownPassed(int countdown, int value, int frames)
{
    return countdown <= value && value < countdown + frames;
}

inline bool IsIZombie(TurvApp* app) { return app != nullptr && app->IsIZombieLevel(); }

inline Reanimation* Body(const Plant& plant)
{
    return ObjectReanimationTryToGet(plant.mBodyReanimID);
}

// The body animation started to play once has played through.
inline bool BodyLoopDone(const Plant& plant)
{
    Reanimation* body = Body(plant);
    return body != nullptr && body->mLoopCount > 0;
}

// A zombie's row less the plant's; the boss stands in every row.
inline int RowDistance(const Zombie& zombie, const Plant& plant)
{
    return zombie.mZombieType == ZOMBIE_BOSS ? 0 : zombie.mRow - plant.mRow;
}

// A particle effect at a point; nothing without the effect system (tests without effects).
inline void AddEffect(TurvApp* app, int x, int y, int renderOrder, ParticleEffect effect)
{
    if (app != nullptr && app->mEffectSystem != nullptr)
        app->AddZelParticle(float(x), float(y), renderOrder, effect);
}

} // namespace plantbehaviour
