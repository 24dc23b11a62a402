// The pool effect's life: nothing to make or free yet.
#include "game/app/PoolEffect.h"

void PoolEffect::PoolEffectInitialize() {}

void PoolEffect::PoolEffectDispose() {}
