// The pool's water: the day or night pool picture at its place on the stage.
#include "game/app/PoolEffect.h"

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/res/Resources.h"

void PoolEffect::PoolEffectInitialize() { mApp = gTurvApp; }

void PoolEffect::PoolEffectDispose() {}

void PoolEffect::PoolEffectUpdate() { ++mPoolCounter; }

void PoolEffect::PoolEffectDraw(Kova::Graphics* g, bool night)
{
    const int x = Kova::InvertAndScale(70), y = Kova::InvertAndScale(148);
    if (!night) {
        if (Kova::IMAGE_POOL)
            g->DrawImage(Kova::IMAGE_POOL, x, y);
        return;
    }
    // The night water comes with the fog stage's group, which may not be loaded yet.
    if (mApp && mApp->IsGroupLoaded("DelayLoad_Background4") && Kova::IMAGE_POOL_NIGHT)
        g->DrawImage(Kova::IMAGE_POOL_NIGHT, x, y);
}
