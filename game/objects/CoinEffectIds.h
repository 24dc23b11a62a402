// The particle effects and sound families that coins start when they appear and are collected,
// shared by the coin's motion and its collection.
#pragma once

#include "game/effects/ZelParticleDefinition.h"

namespace coineffects {
} // namespace coineffects
