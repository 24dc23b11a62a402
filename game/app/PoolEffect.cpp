// The pool effect's life: nothing to make or free yet, and its clock.
#include "game/app/PoolEffect.h"

void PoolEffect::PoolEffectInitialize() {}

void PoolEffect::PoolEffectDispose() {}

void PoolEffect::PoolEffectUpdate() { ++mPoolCounter; }
