// The effect and sound calls board objects make: animations from the effect system by id, the
// foley player, and track ids by name.
#pragma once

#include <cstdint>

#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelFoley.h"

class Reanimation;
using ReanimationID = uint32_t;

// A new animation from the effect system's pool; with scalePosition, x and y are layout-scaled
// first. Null without an effect system or with a full pool.
Reanimation* AddObjectReanimation(float x, float y, int renderOrder, ReanimationType type,
                                  bool scalePosition);
// Null for 0, a stale id or no effect system.
Reanimation* ObjectReanimationTryToGet(ReanimationID id);
ReanimationID ObjectReanimationGetID(Reanimation* reanim);
// Kills the animation of a live id; anything else is ignored.
void RemoveObjectReanimation(ReanimationID id);
// Plays a sound-effect family unless sounds are muted for a cut scene.
void PlayObjectFoley(FoleyType foleyType);
// The interned id of a track name.
const char* TrackId(const char* name);
