// The particle effects and sound families that coins start when they appear and are collected,
// shared by the coin's motion and its collection.
#pragma once

#include "game/effects/ZelParticleDefinition.h"

namespace coineffects {
inline constexpr ParticleEffect kParticleSeedPacketArrow = 28;
inline constexpr ParticleEffect kParticleCoinArrow = 69;
inline constexpr ParticleEffect kParticleAwardArrow = 92;
inline constexpr ParticleEffect kParticlePresentPickup = 70;
inline constexpr ParticleEffect kParticleStarburst = 100;
inline constexpr ParticleEffect kParticleAward = 47;
} // namespace coineffects
