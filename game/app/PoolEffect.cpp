// The least pool effect: its clock.
#include "game/app/PoolEffect.h"

void PoolEffect::PoolEffectUpdate() { ++mPoolCounter; }
